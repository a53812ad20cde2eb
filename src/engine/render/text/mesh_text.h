#pragma once

#include "engine/render/text/text_block.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A text in the world, in its object's x-y plane.
class MeshText final : public Behaviour, public TextBlock {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Vector2 size;  ///< of the box, centred on the object; a side of zero sets no limit

private:
    Color color = Colors::white;

    ENGINE_DESCRIBE(MeshText, (Behaviour, TextBlock), color, size)
};

}  // namespace Engine

#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Material;
class Painter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public UiBehaviour {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The material to draw with now, set to show only inside the masks above this graphic.
    virtual std::shared_ptr<Material> MaterialForRendering() const;

    /// Hands the painter this graphic's quads, in local space.
    virtual void Paint(Painter& painter) = 0;

    /// Whether the rectangle catches the pointer, however transparent it is.
    bool pointerTarget = false;

private:
    virtual const std::shared_ptr<Material>& UnmaskedMaterial() const;

    Color color = Colors::white;
    mutable std::shared_ptr<Material> maskedMaterial;

    ENGINE_DESCRIBE(Graphic, (UiBehaviour), color, pointerTarget)
};

}  // namespace Engine

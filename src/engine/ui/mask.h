#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Confines the graphics below its object to the shape of the object's own image, through the
/// stencil buffer, and the pointer to its rectangle.
class Mask final : public UiBehaviour {
public:
    /// The running mask on an object, or null.
    static const Mask* On(const SceneObject& object);

    /// How many masks confine an object. That is the stencil's value wherever the object shows.
    static int CountAbove(const SceneObject& object);

    bool showImage = true;

private:
    ENGINE_DESCRIBE(Mask, (UiBehaviour), showImage)
};

}  // namespace Engine

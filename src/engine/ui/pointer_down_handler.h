#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A behaviour that also derives from this hears presses on the pointer targets on and below its
/// object. A press goes up the hierarchy to the first object that has handlers, and to all of them.
class PointerDownHandler {
public:
    virtual void OnPointerDown(Vector2 screenPosition) = 0;

protected:
    ~PointerDownHandler() = default;
};

}  // namespace Engine

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// A behaviour that belongs on an object with a rectangle.
class UiBehaviour : public Behaviour {
public:
    Ref<RectTransform> GetRectTransform() const { return GetTransform().As<RectTransform>(); }

protected:
    Rect LocalRect() const { return GetRectTransform()->LocalRect(); }

    /// Reports an object without a rectangle, and switches this behaviour off on it.
    void Awake() override;

private:
    ENGINE_DESCRIBE(UiBehaviour, (Behaviour))
};

}  // namespace Engine

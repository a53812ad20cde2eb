/*
 * Pairs a component that refers to a line renderer with the authoring class that supplies it.
 */
#pragma once

#include "engine/render/line_renderer.h"
#include "scene/binding/fill_from_object.h"
#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration::Components {

/// An entity's line renderer.
struct LineRendererComp : IComponent {
    Ref<Engine::LineRenderer> lineRenderer;

    bool operator==(const LineRendererComp&) const = default;
    ENGINE_DESCRIBE(LineRendererComp, (), lineRenderer)
};

// Keeps the reference straight in the inherited `component`, so it needs no field of its own to
// copy from.
class LineRendererSerialized final : public SerializedComponent<LineRendererComp> {
public:
    void OnValidate() override {
        FillFromObject(component.lineRenderer, *this, "Please attach Line Renderer");
    }
};

}  // namespace Quarn::QuarnEcsIntegration::Components

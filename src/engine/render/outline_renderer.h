#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// While enabled, draws a band of one colour and even width around the visible shape of other
/// renderers, sprites and meshes alike, just behind the farthest of them.
class OutlineRenderer final : public Renderer {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void SetTargets(std::vector<Ref<Renderer>> renderers) { targets = std::move(renderers); }

    Bounds WorldBounds() const override;
    float Depth(const Vector3& forward) const override;
    void Paint(Painter& painter) override;

    float width = 0.1F;  ///< in world units

private:
    template <class Visitor>
    void ForEachShownTarget(Visitor visit) const;

    std::vector<Ref<Renderer>> targets;
    Color color = Colors::white;

    ENGINE_DESCRIBE(OutlineRenderer, (Renderer), targets, color, width)
};

}  // namespace Engine

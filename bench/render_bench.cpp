/*
 * Counts the draw calls of one frame full of overlapping quads that share a shader but differ in a
 * material value, which shows how far the renderer can batch them.
 */
#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "harness.h"
#include "support/headless_engine.h"

namespace {

using namespace Engine;

/// 2,000 small quads at all depths, each with its own copy of one material and its own value.
double SpriteDrawCalls() {
    constexpr int quadCount = 2000;
    Testing::HeadlessEngine engine({.graphics = true});
    // The orthographic size is half the height of the view, so quads reaching 11.25 up or down
    // still fit within 12.
    engine.Spawn(R"({"position": [0, 0, -10],
                     "Camera": {"orthographic": true, "orthographicSize": 12}})");
    const auto material = std::make_shared<Material>(
        std::make_shared<Shader>("property float _Shade;\nvec4 Shade() { return tint * _Shade; }"));

    RandomGenerator random;
    for (int i = 0; i < quadCount; ++i) {
        const Ref<SceneObject> quad = CreatePrimitive(PrimitiveType::Quad);
        quad->GetTransform()->SetPosition(
            {random.Range(-6.0F, 6.0F), random.Range(-11.0F, 11.0F), random.Value()});
        quad->GetTransform()->SetLocalScale(Vector3(0.5F));
        const auto renderer = quad->GetBehaviour<MeshRenderer>();
        // The shared material must be set first, since OwnMaterial makes the copy from what the
        // renderer holds.
        renderer->SetSharedMaterial(material);
        renderer->OwnMaterial()->SetFloat("_Shade", random.Value());
    }

    engine.Step();
    return Graphics::DrawCallCount();
}

const Bench::Count drawCalls("sprite_draw_calls", SpriteDrawCalls);

}  // namespace

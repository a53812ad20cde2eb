#include "game/plugins/metaball/meta_ball_canvas_mono.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace QuarnPlugins::MetaBalls {

using Engine::Camera, Engine::Vector2;

void MetaBallCanvasMono::Setup() {
    auto texture = std::make_shared<Engine::RenderTexture>(textureSize, textureSize);
    canvasMaterial = canvasMaterial->Copy();
    canvasMaterial->SetTexture("_ColorTexture", texture);

    const auto mainCamera = Camera::Main();
    const Vector2 size =
        mainCamera->HalfExtentsAt(-mainCamera->GetTransform()->Position().z) * 2.0F;
    AddQuad(size);
    AddCamera(size, std::move(texture));
}

void MetaBallCanvasMono::AddQuad(const Vector2& size) {
    const auto quad = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    quad->GetTransform()->SetParent(GetTransform(), false);
    quad->GetTransform()->SetLocalScale({size, 1});
    quad->GetBehaviour<Engine::MeshRenderer>()->SetSharedMaterial(canvasMaterial);
}

void MetaBallCanvasMono::AddCamera(const Vector2& size,
                                   std::shared_ptr<Engine::RenderTexture> target) {
    renderCamera = Engine::SceneObject::Create("Camera", GetTransform())->AddBehaviour<Camera>();
    renderCamera->SetEnabled(false);
    renderCamera->GetTransform()->SetLocalPosition({0, 0, -camDistance});
    renderCamera->orthographic = true;
    renderCamera->orthographicSize = size.y / 2;
    renderCamera->SetAspect(size.x / size.y);
    renderCamera->cullingMask = Engine::LayerMask::Of(metaBallLayer);
    renderCamera->clear = Engine::CameraClear::SolidColor;
    renderCamera->backgroundColor = Engine::Colors::clear;
    renderCamera->targetTexture = std::move(target);
}

}  // namespace QuarnPlugins::MetaBalls

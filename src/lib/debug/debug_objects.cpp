/*
 * Builds small scene objects and returns a reference to each. The placed ones go through
 * `DebugGameObject`, and `DebugCharacter` then hangs two primitives beneath that root. The asset
 * ones hold a copy of what they are given.
 */
#include "lib/debug/debug_objects.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "lib/rendering/texture_utils.h"

namespace QuarnLib::DebugUtils::QrnDebug {

using Engine::Material, Engine::MeshRenderer, Engine::PrimitiveType, Engine::Ref,
    Engine::SceneObject;

namespace {

// These are relative to the character's root. The visor's z offset pushes it forward of the body's
// axis, which makes the facing visible.
const Vector3 eyePosition{0, 1.25F, 0.25F};
const Vector3 eyeScale{1, 0.25F, 1};
const Vector3 bodyPosition{0, 1, 0};

void AddPart(const SceneObject& root, PrimitiveType type, const Vector3& position,
             const Vector3& scale, std::shared_ptr<Material> material) {
    const Ref<SceneObject> part = Engine::CreatePrimitive(type);
    // Parented without keeping the world pose, and given its local position and scale afterwards,
    // so the part follows the root wherever that was placed and turned.
    part->GetTransform()->SetParent(root.GetTransform(), /*keepWorldPose=*/false);
    part->GetTransform()->SetLocalPosition(position);
    part->GetTransform()->SetLocalScale(scale);
    // The pointer is passed on without a copy, unlike in `DebugMaterial`.
    if (material) part->GetBehaviour<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace

Ref<SceneObject> DebugGameObject(const Vector3& pos, std::string name) {
    return DebugGameObject(pos, Quaternion(), std::move(name));
}

Ref<SceneObject> DebugGameObject(const Vector3& pos, const Quaternion& rot, std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->GetTransform()->SetPositionAndRotation(pos, rot);
    return object;
}

Ref<SceneObject> DebugCharacter(const Vector3& pos, const Quaternion& rotation, std::string name,
                                std::shared_ptr<Material> bodyMaterial,
                                std::shared_ptr<Material> eyeMaterial) {
    const Ref<SceneObject> root = DebugGameObject(pos, rotation, std::move(name));
    AddPart(*root, PrimitiveType::Cube, eyePosition, eyeScale, std::move(eyeMaterial));
    AddPart(*root, PrimitiveType::Capsule, bodyPosition, Vector3(1), std::move(bodyMaterial));
    return root;
}

Ref<SceneObject> DebugMaterial(const Material& material, std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    // The copy keeps later edits of `material` out of the snapshot. No mesh is set here.
    object->AddBehaviour<MeshRenderer>()->SetSharedMaterial(material.Copy());
    return object;
}

Ref<SceneObject> DebugTexture(const Engine::Texture& texture, std::string name) {
    // Copied before the object exists, so a copy that throws leaves no empty object in the scene.
    auto copy = Utils::TextureUtils::CopyTexture(texture);
    const Ref<SceneObject> object = SceneObject::Create<Engine::RectTransform>(std::move(name));
    object->AddBehaviour<Engine::RawImage>()->SetTexture(std::move(copy));
    return object;
}

}  // namespace QuarnLib::DebugUtils::QrnDebug

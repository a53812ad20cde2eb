#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "lib/vocabulary.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

/// Scene objects that mark a place, or hold a snapshot of an asset, for inspection.
namespace QuarnLib::DebugUtils::QrnDebug {

Engine::Ref<Engine::SceneObject> DebugGameObject(const Vector3& pos, std::string name);
Engine::Ref<Engine::SceneObject> DebugGameObject(const Vector3& pos, const Quaternion& rot,
                                                 std::string name);
/// A capsule with a visor that shows where it faces. A null material leaves the default.
Engine::Ref<Engine::SceneObject> DebugCharacter(
    const Vector3& pos, const Quaternion& rotation, std::string name,
    std::shared_ptr<Engine::Material> bodyMaterial = nullptr,
    std::shared_ptr<Engine::Material> eyeMaterial = nullptr);
Engine::Ref<Engine::SceneObject> DebugMaterial(const Engine::Material& material, std::string name);
Engine::Ref<Engine::SceneObject> DebugTexture(const Engine::Texture& texture, std::string name);

}  // namespace QuarnLib::DebugUtils::QrnDebug

#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies a tree, with its described fields, to outside the scene. References into the tree point
/// into the copy; all others are kept.
Ref<SceneObject> CloneAsTemplate(Ref<SceneObject> original);

/// Puts such a copy into the scene, with the original's local pose, and wakes it.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = nullptr);

/// The same at a world pose, which it has before it wakes.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vector3& position,
                             const Quaternion& rotation, Ref<Transform> parent = nullptr);

}  // namespace Engine

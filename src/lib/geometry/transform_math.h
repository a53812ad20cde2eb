#pragma once

#include "engine/scene/transform.h"
#include "lib/vocabulary.h"

namespace Quarn::QuarnLib::Math::TransformMath {

/// The local pose that would keep `child` where it is if it hung under `parent`.
inline void CalculateLocal(Engine::Ref<Engine::Transform> parent,
                           Engine::Ref<Engine::Transform> child, Vector3& localPos,
                           Quaternion& localRotation) {
    localPos = parent->InverseTransformPoint(child->Position());
    localRotation = Engine::Inverse(parent->Rotation()) * child->Rotation();
}

}  // namespace Quarn::QuarnLib::Math::TransformMath

/*
 * Converts vectors, quaternions and rigid transforms between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

namespace Engine {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
// Bullet's constructor takes w last and the engine's takes it first, so the components change
// places both ways.
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Engine

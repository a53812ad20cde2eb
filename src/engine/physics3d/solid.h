#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics3d/probe3d.h"

namespace Engine {

class Collider;
class Mesh;

/// One collider's shape as an object of Bullet's collision world.
class Solid : public btCollisionObject {
public:
    // Each gives null when the placement leaves nothing of the shape.
    static std::unique_ptr<Solid> Box(const Vector3& size, const Matrix4& placement);
    static std::unique_ptr<Solid> Sphere(float radius, const Matrix4& placement);
    static std::unique_ptr<Solid> Capsule(float radius, float height, int axis,
                                          const Matrix4& placement);
    static std::unique_ptr<Solid> Surface(const Mesh& mesh, const Matrix4& placement);

    static const Solid& Of(const btCollisionObject& object) {
        return static_cast<const Solid&>(object);
    }
    static Solid& Of(const btBroadphaseProxy& proxy) {
        return *static_cast<Solid*>(static_cast<btCollisionObject*>(proxy.m_clientObject));
    }

    virtual bool Touches(const Probe3D& probe) const = 0;

    btTransform poseInActor = btTransform::getIdentity();
    Collider* collider = nullptr;
    btCollisionObject* body = nullptr;  ///< what the solver moves when this is pushed
};

}  // namespace Engine

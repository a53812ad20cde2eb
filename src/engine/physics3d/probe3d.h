#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/triangle_distance.h"

namespace Engine {

/// A convex shape that a query asks about.
class Probe3D {
public:
    struct Box {
        btVector3 min;
        btVector3 max;
    };

    virtual Box Bounds() const = 0;
    /// The same in the space of an object with that pose.
    virtual Box BoundsIn(const btTransform& frame) const = 0;
    virtual bool Touches(const btConvexShape& shape, const btTransform& pose) const = 0;
    /// The triangle is in the world's space.
    virtual bool Touches(const Triangle& triangle) const = 0;

protected:
    ~Probe3D() = default;
};

/// Everything within a radius of a segment; a sphere when its ends coincide.
class CapsuleProbe final : public Probe3D {
public:
    CapsuleProbe(const Vector3& start, const Vector3& end, float radius)
        : start(start), end(end), radius(radius) {}

    Box Bounds() const override;
    Box BoundsIn(const btTransform& frame) const override;
    bool Touches(const btConvexShape& shape, const btTransform& pose) const override;
    bool Touches(const Triangle& triangle) const override;

private:
    Box Around(const Vector3& a, const Vector3& b) const;

    Vector3 start;
    Vector3 end;
    float radius;
};

/// A turned box.
class BoxProbe final : public Probe3D {
public:
    BoxProbe(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);

    Box Bounds() const override { return BoundsIn(btTransform::getIdentity()); }
    Box BoundsIn(const btTransform& frame) const override;
    bool Touches(const btConvexShape& shape, const btTransform& pose) const override;
    bool Touches(const Triangle& triangle) const override;

private:
    btBoxShape box;
    btTransform boxPose;
};

}  // namespace Engine

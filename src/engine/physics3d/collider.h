#pragma once

#include <memory>

#include "engine/physics/collider_base.h"
#include "engine/render/mesh.h"

namespace Engine {

class Solid;

/// A shape in space.
class Collider : public ColliderBase {
public:
    /// Where the shape's origin lies in the object's space.
    const Vector3& Center() const { return center; }

    /// For the world: the shape as `placement` moves it from its own origin; null if none is left.
    virtual std::unique_ptr<Solid> Build(const Matrix4& placement) const = 0;

protected:
    void Validate() const override;

private:
    PhysicsWorld& World() const final;

    Vector3 center;

    ENGINE_DESCRIBE(Collider, (ColliderBase), center)
};

/// A box about the centre.
class BoxCollider final : public Collider {
public:
    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value) { Reshape(size, value); }

private:
    void Validate() const override;
    std::unique_ptr<Solid> Build(const Matrix4& placement) const override;

    Vector3 size{1};

    ENGINE_DESCRIBE(BoxCollider, (Collider), size)
};

/// A shape that stays round however it is scaled: its radius takes the largest scale across it.
class RoundCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

protected:
    void Validate() const override;

private:
    float radius = 0.5F;

    ENGINE_DESCRIBE(RoundCollider, (Collider), radius)
};

/// A ball about the centre.
class SphereCollider final : public RoundCollider {
private:
    std::unique_ptr<Solid> Build(const Matrix4& placement) const override;
};

enum class CapsuleAxis { X, Y, Z };
ENGINE_DESCRIBE_ENUM(CapsuleAxis, X, Y, Z)

/// A cylinder with round ends, along one of its object's axes.
class CapsuleCollider final : public RoundCollider {
public:
    /// From tip to tip.
    float Height() const { return height; }

    CapsuleAxis Direction() const { return direction; }

private:
    void Validate() const override;
    std::unique_ptr<Solid> Build(const Matrix4& placement) const override;

    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;

    ENGINE_DESCRIBE(CapsuleCollider, (RoundCollider), height, direction)
};

/// The triangles of a mesh, from both sides. It is a surface: it does not touch what lies wholly
/// inside it, nor another mesh.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    /// The triangles are copied, so a mesh that has been changed has to be set again.
    void SetSharedMesh(std::shared_ptr<Mesh> value);

private:
    std::unique_ptr<Solid> Build(const Matrix4& placement) const override;

    std::shared_ptr<Mesh> mesh;

    ENGINE_DESCRIBE(MeshCollider, (Collider), mesh)
};

}  // namespace Engine

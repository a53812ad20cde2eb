/*
 * Checks the settings of the 3D colliders and builds their solids. Each `Validate` calls that of
 * its base class first, so the centre is checked before any size. `Build` hands the dimensions and
 * the placement to the matching maker in `Solid`.
 */
#include "engine/physics3d/collider.h"

#include "engine/physics/checks.h"
#include "engine/physics3d/solid.h"
#include "engine/physics3d/world3d.h"

namespace Engine {

void Collider::Validate() const {
    Checks::RequireSound(center, "center");
}

PhysicsWorld& Collider::World() const {
    return World3D::Current();
}

void BoxCollider::Validate() const {
    Collider::Validate();
    Checks::RequireSize(size, "size");
}

std::unique_ptr<Solid> BoxCollider::Build(const Matrix4& placement) const {
    return Solid::Box(size, placement);
}

void RoundCollider::Validate() const {
    Collider::Validate();
    Checks::RequireSize(radius, "radius");
}

std::unique_ptr<Solid> SphereCollider::Build(const Matrix4& placement) const {
    return Solid::Sphere(Radius(), placement);
}

void CapsuleCollider::Validate() const {
    RoundCollider::Validate();
    Checks::RequireSize(height, "height");
    // An enum can hold a number outside its names, and `Build` passes this one on as a plain axis
    // index.
    if (direction < CapsuleAxis::X || direction > CapsuleAxis::Z) {
        throw std::invalid_argument("direction is not an axis");
    }
}

std::unique_ptr<Solid> CapsuleCollider::Build(const Matrix4& placement) const {
    return Solid::Capsule(Radius(), height, static_cast<int>(direction), placement);
}

// Invalidates even when the same mesh is set again, which is how changed triangles get through.
void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    InvalidateShape();
}

std::unique_ptr<Solid> MeshCollider::Build(const Matrix4& placement) const {
    // Without a mesh there is no solid, which `Actor3D::SetShape` accepts.
    return mesh ? Solid::Surface(*mesh, placement) : nullptr;
}

}  // namespace Engine

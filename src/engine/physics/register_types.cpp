/*
 * Adds the 2D and the 3D bodies and colliders to a type registry; abstract bases such as
 * PathCollider2D are not among them.
 */
#include "engine/physics/register_types.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Rigidbody2D, CircleCollider2D, BoxCollider2D, EdgeCollider2D, PolygonCollider2D>();
    types.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

}  // namespace Engine

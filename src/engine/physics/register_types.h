#pragma once

namespace Engine {

class TypeRegistry;

/// The bodies and colliders of both spaces.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine

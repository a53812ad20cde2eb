#pragma once

namespace Engine {

class TypeRegistry;

/// Adds the engine's behaviours and assets. Every `Application` does this as it starts.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine

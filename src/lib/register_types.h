#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuarnLib {

/// Adds the library's types that content may name.
void RegisterLibTypes(Engine::TypeRegistry& types);

}  // namespace QuarnLib

#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuarnGame {

/// Adds the controller's and the screens' behaviours that content may name.
void RegisterShellTypes(Engine::TypeRegistry& types);

}  // namespace QuarnGame

#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuarnGame {

/// Adds the level settings, cards and lists that content may name.
void RegisterCommonTypes(Engine::TypeRegistry& types);

}  // namespace QuarnGame

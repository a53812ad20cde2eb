#pragma once

namespace Engine {
class TypeRegistry;
}

namespace TheGame::Scripts {

/// Adds the board's behaviours that content may name.
void RegisterPlayTypes(Engine::TypeRegistry& types);

}  // namespace TheGame::Scripts

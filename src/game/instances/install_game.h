#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuarnGame {

/// Makes every type of the program known to the engine and to the entity framework. It is due once
/// the application runs and before the first scene loads.
void InstallGame(Engine::TypeRegistry& types);

}  // namespace QuarnGame

#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Quarn {

/// Adds the behaviours and tween steps of this layer that content may name.
void RegisterSceneTypes(Engine::TypeRegistry& types);

}  // namespace Quarn

#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QuarnPlugins {

/// Adds the plug-ins' behaviours that content may name.
void RegisterPluginTypes(Engine::TypeRegistry& types);

}  // namespace QuarnPlugins

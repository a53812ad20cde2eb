#pragma once

namespace Engine {

class TypeRegistry;

/// Adds cameras, renderers and their assets.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine

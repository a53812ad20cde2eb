/*
 * Declares the one call that enters the UI's types in a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Engine

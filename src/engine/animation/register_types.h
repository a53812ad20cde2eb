/*
 * Declares the registration of the animation types, for which a forward declaration of the
 * registry is enough.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Engine

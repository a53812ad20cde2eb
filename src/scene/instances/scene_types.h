#pragma once

#include "ecs/registry/type_manager.h"

namespace Quarn {

/// This layer's component and tag types, in id order. A program's lists begin with them.
Ecs::TypeLists SceneTypes();

}  // namespace Quarn

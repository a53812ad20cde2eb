#pragma once

#include "ecs/registry/type_manager.h"

namespace QuarnGame {

/// The game's own components and tags, in the order of their ids; the scene layer's come first.
Quarn::Ecs::TypeLists GameTypes();

}  // namespace QuarnGame

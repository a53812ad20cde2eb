#pragma once

// Everything that a system needs. A header that only declares a component can do with
// "ecs/markers.h" and, for a field of that type, "ecs/entity.h".

#include "ecs/dtime.h"
#include "ecs/query/filter.h"
#include "ecs/query/iterator.h"
#include "ecs/routines/wait.h"
#include "ecs/systems/system_manager.h"
#include "ecs/world.h"

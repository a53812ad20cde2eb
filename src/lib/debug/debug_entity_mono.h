#pragma once

#include "ecs/entity.h"
#include "engine/scene/behaviour.h"

namespace Quarn::EcsDebug {

/// Holds an entity on a scene object, for inspection.
class DebugEntityMono final : public Engine::Behaviour {
public:
    Ecs::Entity entity;
};

}  // namespace Quarn::EcsDebug

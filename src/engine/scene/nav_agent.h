#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a character wants to go, and how. It only holds the data: nothing in the engine steers.
class NavAgent final : public Behaviour {
public:
    Vector3 destination;
    float speed = 3.5F;
    float stoppingDistance = 0;

    ENGINE_DESCRIBE(NavAgent, (Behaviour), destination, speed, stoppingDistance)
};

}  // namespace Engine

#pragma once

#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {

/// Turns the scene's active bound objects into entities. It must wake before any system that
/// creates entities from templates.
class LevelLoadingSystem final : public System {
public:
    void Awake() override;
};

}  // namespace Quarn::QuarnEcsIntegration

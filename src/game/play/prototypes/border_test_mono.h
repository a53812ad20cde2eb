#pragma once

#include "engine/scene/scene_object.h"

namespace TheGame::Scripts::Prototypes {

/// Holds a border line's template, for trying its look in a scene.
class BorderTestMono final : public Engine::Behaviour {
public:
    Engine::ObjectTemplate lineRendererPrefab;

private:
    ENGINE_DESCRIBE(BorderTestMono, (Engine::Behaviour), lineRendererPrefab)
};

}  // namespace TheGame::Scripts::Prototypes

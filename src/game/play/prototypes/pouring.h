#pragma once

#include <optional>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/common/vocabulary.h"
#include "lib/geometry/vector_math.h"

namespace TheGame::Scripts::Prototypes {

/// Runs the timer while the pointer is held. Each time it completes, gives the pointer's point on
/// the plane z = 0.
inline std::optional<Vector3> NextPour(Timer& timer) {
    if (!Engine::Input::IsHeld() || !timer.Update(Engine::Time::DeltaTime())) return std::nullopt;
    timer.Restart();
    const auto ray = Engine::Camera::Main()->ScreenPointToRay(Engine::Input::PointerPosition());
    return Vector3(Vector2(::QuarnLib::Math::VectorMath::RayToPointAtZ(ray, 0)), 0);
}

}  // namespace TheGame::Scripts::Prototypes

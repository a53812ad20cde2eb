#pragma once

#include "engine/math/vector.h"

/// The fixed figures of play. Lengths are world units and times are seconds.
namespace QuarnGame::Constants {

constexpr float InputCirclecastRadius = 0.2F;  ///< around a touch, when picking a pipe
constexpr float CamMovementSensivity = 1;
constexpr float MinFlowDuration = 0.01F;  ///< between two emissions of a spawner
constexpr float WrongOutlineDuration = 0.2F;
constexpr float FluidDestroyOffset = 40;  ///< below the lowest pipe
constexpr float PipeSnapRadius = 2;
constexpr float GameBoundForPipeOffset = 2;  ///< how far pipes keep from the border
constexpr float MergeTime = 0.1F;
constexpr float MoneyBarSpeed = 10;   ///< whole bars a second
constexpr float CreatedPipeTime = 1;  ///< before a bought pipe may scroll the view
inline const Engine::Vector2 GridSize{1, 1};

}  // namespace QuarnGame::Constants

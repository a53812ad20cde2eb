#pragma once

#include "engine/render/camera.h"
#include "lib/vocabulary.h"

/// What a camera sees, in world units.
namespace QuarnLib::CameraExtensions {

/// At a depth of 1.
Vector2 QrnTopRight(const Engine::Camera& c);
/// At a depth of 0.
Vector2 QrnBottomLeft(const Engine::Camera& c);
Vector2 QrnSize(const Engine::Camera& c);
/// Strictly inside the view's border, at any depth.
bool QrnContainsPoint(const Engine::Camera& c, const Vector3& worldPos);
/// Where the line through a pixel meets the plane that far ahead, even short of the near plane.
Vector3 QrnScreenToWorldPoint(const Engine::Camera& c, Vector2 screenPos, float distanceToCamera);

}  // namespace QuarnLib::CameraExtensions

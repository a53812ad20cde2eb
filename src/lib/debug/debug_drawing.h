#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/physics2d/physics2d.h"
#include "lib/vocabulary.h"

namespace Engine {
class CapsuleCollider;
class Mesh;
}  // namespace Engine

/// Shapes made of debug lines, in world space. A duration is in seconds, and 0 is one frame; an
/// angle is in degrees about z.
namespace QuarnLib::DebugUtils::QrnDebug {

using Engine::Color;

/// Unturned, it lies in the x-z plane.
void DrawRect(const Vector3& center, Vector2 size, const Quaternion& rotation, Color color,
              float duration);
/// A patch of the plane around the point nearest to `refPoint`, with its normal and diagonals.
void DrawPlane(const Engine::Plane& plane, float normalDrawDistance, const Vector3& refPoint,
               Vector2 size, Color color, float duration);
void DrawTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2, Color color,
                  float duration);
/// Of the first three points.
void DrawTriangle(std::span<const Vector3> points, Color color, float duration);
void DrawWireFrame(const Engine::Mesh& mesh, Color color, float duration);
void DrawWireFrame(const Engine::Mesh& mesh, const Engine::Matrix4& m, Color color, float duration);
/// `nSteps` lines, the first of no length.
void DrawBezier(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                Color color, int nSteps, float duration);
/// The length of `up` scales the height.
void DrawCylinder(const Vector3& center, const Vector3& up, float height, float radius, Color color,
                  float duration, int nSteps);

// Capsules show only their straight part. In 2D `height` is that part's; in 3D it is tip to tip.
void DrawCapsule2D(Vector2 center, float height, float radius, float rotation, Color color,
                   float duration);
void DrawCapsuleOverlap(Vector2 point, Vector2 size, Engine::CapsuleDirection2D capsuleDirection2D,
                        float angle, Color color, float duration);
void DrawCapsule(const Vector3& center, float height, float radius, const Quaternion& rot,
                 Color color, float duration);
/// Its object's scale moves the centre but does not change the size.
void DrawCapsule(const Engine::CapsuleCollider& capsuleCollider, Color color, float duration);

// In the gizmo space and colour that the caller has set. The 3D one has its round ends too.
void DrawCapsuleGizmos(float height, float radius);
void DrawCapsule2DGizmos(Vector2 center, float height, float radius, float rotation);

}  // namespace QuarnLib::DebugUtils::QrnDebug

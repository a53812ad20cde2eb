/*
 * Breaks each shape into straight segments and hands them to `DebugLines::Draw` with a colour and
 * a duration, or to `Gizmos` with neither. Small helpers work out corner points or offsets from an
 * axis, and the public functions join those points up. Corner lists run around the outline, which
 * lets `DrawLoop` and the gizmo loop join neighbours and close the shape with a wrapped index. The
 * overloads funnel into one another, so a change to the last in a chain reaches them all. No state
 * is kept between calls.
 */
#include "lib/debug/debug_drawing.h"

#include <algorithm>
#include <array>

#include "engine/physics3d/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh.h"
#include "lib/containers/checked_index.h"
#include "lib/geometry/bezier_math.h"
#include "lib/geometry/vector_math.h"

namespace QuarnLib::DebugUtils::QrnDebug {
namespace {

namespace Axis = Engine::Axis;
namespace DebugLines = Engine::DebugLines;
namespace Gizmos = Engine::Gizmos;

using Corners = std::array<Vector3, 4>;

constexpr float quarterTurn = 90;
constexpr float fullTurn = 360;

// The index wraps, so with four points the last segment runs from point 3 to point 0. An empty
// span draws nothing, and the remainder by zero is never evaluated.
void DrawLoop(std::span<const Vector3> points, Color color, float duration) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        DebugLines::Draw(points[i], points[(i + 1) % points.size()], color, duration);
    }
}

// The corners go around the edge, since any other order would make `DrawLoop` cross the middle.
// `size.x` runs along the turned right axis and `size.y` along the turned forward one: unturned, a
// size of (4, 2) reaches 2 to each side and 1 forward and back.
Corners RectCorners(const Vector3& center, Vector2 size, const Quaternion& rotation) {
    const Vector3 forward = rotation * Axis::forward * (size.y / 2);
    const Vector3 right = rotation * Axis::right * (size.x / 2);
    return {center - right + forward, center + right + forward, center + right - forward,
            center - right - forward};
}

/// Counter-clockwise from the top right.
Corners Capsule2DCorners(Vector2 center, float height, float radius, float degrees) {
    // `radius` is half the width and is used whole, while `height` is halved: height 2 and radius
    // 0.5 put the first corner 0.5 right of the centre and 1 above it.
    const Quaternion rotation = Engine::AngleAxis(degrees, Axis::forward);
    const Vector3 middle(center, 0);
    const Vector3 right = rotation * Axis::right * radius;
    const Vector3 up = rotation * Axis::up * (height / 2);
    return {middle + right + up, middle - right + up, middle - right - up, middle + right - up};
}

Vector3 UpperSphereCenter(float height, float radius) {
    return Axis::up * (height / 2 - radius);
}

/// From a capsule's axis to each of the four lines along it.
Corners CapsuleSides(float radius) {
    return {Axis::forward * radius, -Axis::right * radius, -Axis::forward * radius,
            Axis::right * radius};
}

// The capsule helpers build along y, so only the other two axes need a turn: about forward to lay
// y along x, about right to lay it along z. Which way it turns does not matter, as both ends of a
// capsule are alike.
Quaternion TurnOnto(Engine::CapsuleAxis axis) {
    if (axis == Engine::CapsuleAxis::Y) return {};
    return Engine::AngleAxis(quarterTurn,
                             axis == Engine::CapsuleAxis::X ? Axis::forward : Axis::right);
}

}  // namespace

void DrawRect(const Vector3& center, Vector2 size, const Quaternion& rotation, Color color,
              float duration) {
    DrawLoop(RectCorners(center, size, rotation), color, duration);
}

void DrawPlane(const Engine::Plane& plane, float normalDrawDistance, const Vector3& refPoint,
               Vector2 size, Color color, float duration) {
    const Vector3 center = plane.ClosestPoint(refPoint);
    const Vector3 along = Math::VectorMath::GetOrthogonal(plane.normal);
    // The normal is passed as the up direction, so the rectangle's own flat plane falls onto
    // `plane`. `along` only settles how the patch is turned within it.
    const Corners corners = RectCorners(center, size, Engine::LookRotation(along, plane.normal));
    DrawLoop(corners, color, duration);
    DebugLines::Draw(center, center + plane.normal * normalDrawDistance, color, duration);
    // Four half diagonals that meet where the normal starts.
    for (const Vector3& corner : corners) DebugLines::Draw(corner, center, color, duration);
}

void DrawTriangle(const Vector3& p0, const Vector3& p1, const Vector3& p2, Color color,
                  float duration) {
    DrawLoop(std::array{p0, p1, p2}, color, duration);
}

void DrawTriangle(std::span<const Vector3> points, Color color, float duration) {
    DrawTriangle(At(points, 0), At(points, 1), At(points, 2), color, duration);
}

void DrawWireFrame(const Engine::Mesh& mesh, Color color, float duration) {
    DrawWireFrame(mesh, Engine::Matrix4(1), color, duration);
}

void DrawWireFrame(const Engine::Mesh& mesh, const Engine::Matrix4& m, Color color,
                   float duration) {
    // `i` counts through the index list, not the vertices. The division by `w` lets a projective
    // matrix work too; an affine one leaves `w` at 1.
    const auto corner = [&](std::size_t i) {
        const Engine::Vector4 point = m * Engine::Vector4(mesh.Vertices()[mesh.Triangles()[i]], 1);
        return Vector3(point) / point.w;
    };
    // Indices are taken three at a time and the lookups are plain subscripts, so their count must
    // be a multiple of three. An edge shared by two triangles is drawn twice.
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        DrawTriangle(corner(i), corner(i + 1), corner(i + 2), color, duration);
    }
}

void DrawBezier(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                Color color, int nSteps, float duration) {
    Vector3 previous = p1;
    for (int i = 0; i < nSteps; ++i) {
        // Dividing by `nSteps - 1` makes the last point land on t = 1: five steps give 0, 0.25,
        // 0.5, 0.75 and 1. The lower bound of 1 keeps a single step from computing 0 / 0.
        const float t = static_cast<float>(i) / static_cast<float>(std::max(nSteps - 1, 1));
        const Vector3 point = QuarnGame::Templates::Spline::BezierMath::GetPoint(p1, p2, p3, p4, t);
        DebugLines::Draw(previous, point, color, duration);
        previous = point;
    }
}

void DrawCylinder(const Vector3& center, const Vector3& up, float height, float radius, Color color,
                  float duration, int nSteps) {
    // Normalized before scaling, so the length of `up` has no effect on the radius.
    const Vector3 firstSpoke = Engine::Normalized(Math::VectorMath::GetOrthogonal(up)) * radius;
    const auto spoke = [&](int step) {
        return Engine::AngleAxis(fullTurn / static_cast<float>(nSteps) * static_cast<float>(step),
                                 up) *
               firstSpoke;
    };
    const Vector3 top = center + up * (height / 2);
    const Vector3 bottom = center - up * (height / 2);
    // Step `nSteps` is a full turn, so the last `to` meets the first spoke and closes both rings:
    // four steps start at 0, 90, 180 and 270 degrees. Zero steps draw nothing, and the division in
    // `spoke` is not reached.
    for (int i = 0; i < nSteps; ++i) {
        const Vector3 from = spoke(i);
        const Vector3 to = spoke(i + 1);
        DebugLines::Draw(top + from, top + to, color, duration);
        DebugLines::Draw(bottom + from, bottom + to, color, duration);
        DebugLines::Draw(top + from, bottom + from, color, duration);
    }
}

void DrawCapsule2D(Vector2 center, float height, float radius, float rotation, Color color,
                   float duration) {
    const auto [a, b, c, d] = Capsule2DCorners(center, height, radius, rotation);
    DebugLines::Draw(a, b, color, duration);
    DebugLines::Draw(b, c, color, duration);
    DebugLines::Draw(d, a, color, duration);
    DebugLines::Draw(d, c, color, duration);
}

void DrawCapsuleOverlap(Vector2 point, Vector2 size, Engine::CapsuleDirection2D capsuleDirection2D,
                        float angle, Color color, float duration) {
    if (capsuleDirection2D == Engine::CapsuleDirection2D::Horizontal) angle += quarterTurn;
    DrawCapsule2D(point, size.y - size.x, size.x / 2, angle, color, duration);
}

void DrawCapsule(const Vector3& center, float height, float radius, const Quaternion& rot,
                 Color color, float duration) {
    const Vector3 top = UpperSphereCenter(height, radius);
    for (const Vector3& side : CapsuleSides(radius)) {
        // The offsets are turned about the capsule's middle first and moved to `center` after;
        // adding `center` inside the brackets would swing the capsule about the world origin.
        DebugLines::Draw(center + rot * (side + top), center + rot * (side - top), color, duration);
    }
}

void DrawCapsule(const Engine::CapsuleCollider& capsuleCollider, Color color, float duration) {
    const Engine::Transform& transform = *capsuleCollider.GetTransform();
    // The product applies its right side first: `TurnOnto` lays the shape along the collider's own
    // axis, then the object's rotation turns the result into the world.
    DrawCapsule(transform.TransformPoint(capsuleCollider.Center()), capsuleCollider.Height(),
                capsuleCollider.Radius(),
                transform.Rotation() * TurnOnto(capsuleCollider.Direction()), color, duration);
}

void DrawCapsuleGizmos(float height, float radius) {
    const Vector3 top = UpperSphereCenter(height, radius);
    // Both spheres are drawn whole, so their inner halves show inside the capsule.
    Gizmos::DrawWireSphere(top, radius);
    Gizmos::DrawWireSphere(-top, radius);
    for (const Vector3& side : CapsuleSides(radius)) Gizmos::DrawLine(side + top, side - top);
}

void DrawCapsule2DGizmos(Vector2 center, float height, float radius, float rotation) {
    const Corners corners = Capsule2DCorners(center, height, radius, rotation);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
    }
}

}  // namespace QuarnLib::DebugUtils::QrnDebug

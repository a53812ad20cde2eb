/*
 * Draws wireframe boxes, box casts and axes with the engine's debug lines. A `Box` sets up four
 * front corners relative to its origin and turns them by its orientation. The drawing functions
 * take its corners as a front and a back face, listed in matching order, and join them edge by
 * edge. A cast is drawn as a start box, an end box and the lines between their corners.
 */
#include "lib/debug/box_debug.h"

#include <array>

#include "engine/render/debug_lines.h"

namespace QuarnLib::DebugUtils::QrnDebug::BoxDebug {
namespace {

using Engine::Color, Engine::Normalized;
namespace DebugLines = Engine::DebugLines;

using Face = std::array<Vector3, 4>;

// The corners go around the face, so neighbours in the array share an edge. `Back` must keep the
// same order, since `JoinCorners` pairs corners by index.
Face Front(const Box& box) {
    return {box.FrontTopLeft(), box.FrontTopRight(), box.FrontBottomRight(), box.FrontBottomLeft()};
}

Face Back(const Box& box) {
    return {box.BackTopLeft(), box.BackTopRight(), box.BackBottomRight(), box.BackBottomLeft()};
}

void JoinCorners(const Face& from, const Face& to, Color color, float duration) {
    for (std::size_t i = 0; i < from.size(); ++i) DebugLines::Draw(from[i], to[i], color, duration);
}

void DrawFace(const Face& face, Color color, float duration) {
    // Joining the face to itself moved on by one corner draws 0-1, 1-2, 2-3 and 3-0, a closed
    // outline.
    JoinCorners(face, {face[1], face[2], face[3], face[0]}, color, duration);
}

Vector3 CastCenterOnCollision(const Vector3& origin, const Vector3& direction, float distance) {
    // Normalizing makes `distance` the length travelled, however long `direction` is: from (0, 0,
    // 0) along (0, 0, 2), a distance of 3 ends at (0, 0, 3).
    return origin + Normalized(direction) * distance;
}

}  // namespace

// The front is the side at negative z: half extents (1, 2, 3) put the front top left at (-1, 2,
// -3) before it is turned.
Box::Box(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation)
    : origin(origin),
      orientation(orientation),
      halfExtents(halfExtents),
      localFrontTopLeft(halfExtents * Vector3(-1, 1, -1)),
      localFrontTopRight(halfExtents * Vector3(1, 1, -1)),
      localFrontBottomLeft(halfExtents * Vector3(-1, -1, -1)),
      localFrontBottomRight(halfExtents * Vector3(1, -1, -1)) {
    Rotate(orientation);
}

// Turns the corners from where they are now, so repeated calls add up.
void Box::Rotate(const Quaternion& rotation) {
    for (Vector3* corner :
         {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
        *corner = rotation * *corner;
    }
}

Vector3 Box::Right() const {
    // Before turning, these two corners differ only in x, so their difference follows the box's
    // own x axis. It needs a width above zero to have a direction.
    return Normalized((localFrontTopRight - localFrontTopLeft) / 2.0F);
}

Vector3 Box::Up() const {
    return Normalized((localFrontTopRight - localFrontBottomRight) / 2.0F);
}

Vector3 Box::Forward() const {
    // These corners lie diagonally across the front face, so x and y cancel in their sum.
    // Unturned, with half extents (1, 2, 3), the sum is (0, 0, -6); the minus sign and the
    // normalizing make it (0, 0, 1), pointing from the front to the back.
    return Normalized(-(localFrontBottomRight + localFrontTopLeft) / 2.0F);
}

void DrawBox(const Box& box, Color color, float duration) {
    DrawFace(Front(box), color, duration);
    DrawFace(Back(box), color, duration);
    // The two outlines give eight edges; these four complete the twelve.
    JoinCorners(Front(box), Back(box), color, duration);
}

void DrawBox(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation,
             Color color, float duration) {
    DrawBox(Box(origin, halfExtents, orientation), color, duration);
}

void DrawBoxCast(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& orientation, float distance, Color color, float duration) {
    const Box start(origin, halfExtents, orientation);
    const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
    // Each of the eight corners leaves one line along the path of the cast.
    JoinCorners(Front(start), Front(end), color, duration);
    JoinCorners(Back(start), Back(end), color, duration);
    DrawBox(start, color, 0);
    DrawBox(end, color, 0);
}

void DrawBoxCastOnHit(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float hitInfoDistance, Color color,
                      float duration) {
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation,
            color, duration);
}

void DrawAxis(const Box& box) {
    // The directions are normalized, so each axis is drawn one unit long whatever the size of the
    // box.
    DebugLines::Draw(box.origin, box.origin + box.Right(), Engine::Colors::red);
    DebugLines::Draw(box.origin, box.origin + box.Up(), Engine::Colors::green);
    DebugLines::Draw(box.origin, box.origin + box.Forward(), Engine::Colors::blue);
}

}  // namespace QuarnLib::DebugUtils::QrnDebug::BoxDebug

#pragma once

#include "engine/math/color.h"
#include "lib/vocabulary.h"

/// Boxes and box casts as debug lines. A duration is in seconds, and 0 is one frame.
namespace QuarnLib::DebugUtils::QrnDebug::BoxDebug {

/// A turned box, kept as its four front corners; the back ones lie opposite, through the origin.
class Box {
public:
    Box(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation = {});

    /// Turns the corners further; `orientation` stays as it is.
    void Rotate(const Quaternion& rotation);

    Vector3 LocalFrontTopLeft() const { return localFrontTopLeft; }
    Vector3 LocalFrontTopRight() const { return localFrontTopRight; }
    Vector3 LocalFrontBottomLeft() const { return localFrontBottomLeft; }
    Vector3 LocalFrontBottomRight() const { return localFrontBottomRight; }
    Vector3 LocalBackTopLeft() const { return -localFrontBottomRight; }
    Vector3 LocalBackTopRight() const { return -localFrontBottomLeft; }
    Vector3 LocalBackBottomLeft() const { return -localFrontTopRight; }
    Vector3 LocalBackBottomRight() const { return -localFrontTopLeft; }

    Vector3 FrontTopLeft() const { return origin + LocalFrontTopLeft(); }
    Vector3 FrontTopRight() const { return origin + LocalFrontTopRight(); }
    Vector3 FrontBottomLeft() const { return origin + LocalFrontBottomLeft(); }
    Vector3 FrontBottomRight() const { return origin + LocalFrontBottomRight(); }
    Vector3 BackTopLeft() const { return origin + LocalBackTopLeft(); }
    Vector3 BackTopRight() const { return origin + LocalBackTopRight(); }
    Vector3 BackBottomLeft() const { return origin + LocalBackBottomLeft(); }
    Vector3 BackBottomRight() const { return origin + LocalBackBottomRight(); }

    // Each is zero when the box is flat that way.
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;

    Vector3 origin;
    Quaternion orientation;
    Vector3 halfExtents;

private:
    Vector3 localFrontTopLeft;
    Vector3 localFrontTopRight;
    Vector3 localFrontBottomLeft;
    Vector3 localFrontBottomRight;
};

void DrawBox(const Box& box, Engine::Color color, float duration);
void DrawBox(const Vector3& origin, const Vector3& halfExtents, const Quaternion& orientation,
             Engine::Color color, float duration);
/// The corners' tracks last for `duration`, the boxes at either end for one frame.
void DrawBoxCast(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& orientation, float distance, Engine::Color color,
                 float duration);
/// The box where the cast stopped.
void DrawBoxCastOnHit(const Vector3& origin, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float hitInfoDistance, Engine::Color color,
                      float duration);
/// Right in red, up in green and forward in blue, for one frame.
void DrawAxis(const Box& box);

}  // namespace QuarnLib::DebugUtils::QrnDebug::BoxDebug

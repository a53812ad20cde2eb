/*
 * Tests points against a view cone and a line, and turns polylines into smoother ones. The cone
 * and line tests rest on dot and cross products, so they need no inverse trigonometry. Smoothing
 * visits the points in order, asks for an arc at each corner, and either samples that arc or keeps
 * the corner itself. No state is kept between calls.
 */
#include "lib/geometry/qrn_math.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "lib/geometry/float_math.h"
#include "lib/geometry/vector_math.h"

namespace QuarnLib::Math::QrnMath {
namespace {

using namespace Engine;

struct Arc {
    Vector2 center;
    Vector2 toStart;  ///< from the center
    float sweep;      ///< degrees, counter-clockwise
};

/// The arc that touches both sides of a corner. None where the line runs straight on or turns back.
std::optional<Arc> ArcInCorner(const Vector2& before, const Vector2& corner, const Vector2& after,
                               float radius) {
    // Both directions point away from the corner. From (0,0) over (10,0) to (10,10) they are
    // (-1,0) and (0,1). With radius 2 the arc then has its center at (8,2), starts at (8,0) and
    // sweeps 90 degrees to (10,2).
    const Vector2 back = Normalized(before - corner);
    const Vector2 ahead = Normalized(after - corner);
    if (std::abs(Cross(back, ahead)) <= negligibleLength) return std::nullopt;

    // For unit vectors at an angle a, the difference has length 2 sin(a/2) and the sum 2 cos(a/2),
    // so the quotient is tan(a/2). The check above keeps both from being zero.
    const float halfAngleTangent = Magnitude(back - ahead) / Magnitude(back + ahead);
    // An arc may use up to half of the shorter side, so arcs at the two ends of one segment cannot
    // overlap.
    const float room = std::min(Distance(before, corner), Distance(after, corner)) / 2;
    radius = std::min(radius, room * halfAngleTangent);
    // The distance from the corner to where the arc touches each side.
    const float setback = radius / halfAngleTangent;

    // Relative to the corner, so that the precision does not depend on where the line lies.
    const Vector2 center = Normalized(back + ahead) * std::hypot(setback, radius);
    return Arc{corner + center, back * setback - center, SignedAngle(-back, ahead)};
}

}  // namespace

bool IsInsideFieldOfVision(const Vector3& pos, const Vector3& forwardNormalized,
                           const Vector3& targetPos, float visionHalfAngleDeg,
                           float visionStartWidth) {
    if (Dot(forwardNormalized, Normalized(targetPos - pos)) < 0) return false;
    const Vector3 apex = pos - forwardNormalized * visionStartWidth;
    // Cosine falls as the angle grows, so a larger dot product means closer to the axis. With a
    // half angle of 60 degrees the product must exceed 0.5. This needs a forward vector of length
    // 1.
    return std::cos(visionHalfAngleDeg * degreesToRadians) <
           Dot(forwardNormalized, Normalized(targetPos - apex));
}

Vector2 GetNormal(const Vector2& lineP1, const Vector2& lineP2, const Vector2& sideP) {
    const Vector2 along = lineP2 - lineP1;
    const bool sideIsLeft = Cross(along, sideP - lineP1) > 0;
    // `Rotate90` gives the normal on the right and `RotateMinus90` the one on the left, hence the
    // choice opposite to `sideP`.
    return Normalized(sideIsLeft ? VectorMath::Rotate90(along) : VectorMath::RotateMinus90(along));
}

bool AreCollinear(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
    constexpr float negligibleDoubledArea = 0.0001F;
    // The cross product is twice the triangle's area, so the tolerance is on area, not on angle.
    // Points that coincide count as collinear.
    return std::abs(Cross(p2 - p1, p3 - p1)) < negligibleDoubledArea;
}

float AngleBetweenLineAndPoint(const Vector2& lineStart, const Vector2& lineEnd,
                               const Vector2& point) {
    return Angle(lineEnd - lineStart, point - lineStart);
}

std::vector<Vector2> SmoothLine(std::span<const Vector2> points, float radius,
                                float smoothingStepAngle, bool loop) {
    if (!(std::isfinite(smoothingStepAngle) && smoothingStepAngle > 0)) {
        throw std::invalid_argument("SmoothLine: the step angle " +
                                    std::to_string(smoothingStepAngle) +
                                    " is not a positive number of degrees");
    }
    std::vector<Vector2> smoothed;
    const auto append = [&](const Vector2& point) {
        // Arcs that each take half of a shared segment meet in its middle, which would otherwise
        // be listed twice.
        if (smoothed.empty() || point != smoothed.back()) smoothed.push_back(point);
    };

    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<Arc> arc;
        if (loop || (i > 0 && i + 1 < count)) {
            // Adding `count` before subtracting keeps the unsigned index from wrapping below zero
            // at the first point.
            arc = ArcInCorner(points[(i + count - 1) % count], points[i], points[(i + 1) % count],
                              radius);
        }
        // Truncation makes the steps wider, not narrower: a sweep of 90 with a step angle of 20
        // gives 4 steps of 22.5 degrees, so 5 points.
        const int steps = arc ? TruncateToInt(std::abs(arc->sweep) / smoothingStepAngle) : 0;
        if (!arc || steps < 2) {
            append(points[i]);
            continue;
        }
        for (int step = 0; step <= steps; ++step) {
            const float degrees = arc->sweep * static_cast<float>(step) / static_cast<float>(steps);
            append(arc->center + VectorMath::Rotate(arc->toStart, degrees));
        }
    }
    return smoothed;
}

float RandomSign() {
    return -Quarn::QuarnLib::Math::FloatMath::RandomSign();
}

Vector2 HermiteInterpolate(const Vector2& p0, const Vector2& p1, const Vector2& p2,
                           const Vector2& p3, float t, float tension, float bias) {
    const auto tangentAt = [=](const Vector2& before, const Vector2& point, const Vector2& after) {
        // With tension and bias at 0 this is half the way from `before` to `after`. Tension 1
        // flattens it to zero, and a positive bias favours the incoming segment.
        return ((point - before) * (1 + bias) + (after - point) * (1 - bias)) * ((1 - tension) / 2);
    };
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only the weight of `p1` is left, and at t = 1 only that of `p2`, so the curve
    // passes through both.
    return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * tangentAt(p0, p1, p2) +
           (t3 - t2) * tangentAt(p1, p2, p3) + (3 * t2 - 2 * t3) * p2;
}

}  // namespace QuarnLib::Math::QrnMath

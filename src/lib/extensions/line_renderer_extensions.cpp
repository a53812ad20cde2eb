#include "lib/extensions/line_renderer_extensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "lib/containers/checked_index.h"
#include "lib/geometry/bezier_math.h"
#include "lib/geometry/path_math.h"

namespace QuarnLib::LineRendererExtensions {

namespace {

void Append(LineRenderer& line, const Vector3& point) {
    const int index = line.PositionCount();
    line.SetPositionCount(index + 1);
    line.SetPosition(index, point);
}

/// The sampling advances by the step alone, so it must be above zero.
void RequirePositive(float stepLength) {
    if (!(stepLength > 0)) {
        throw std::invalid_argument("The step length " + std::to_string(stepLength) +
                                    " of a line is not above zero");
    }
}

void StartAt(LineRenderer& line, const Vector3& point) {
    line.SetPositionCount(1);
    line.SetPosition(0, point);
}

}  // namespace

void QrnSetColor(LineRenderer& lineRenderer, Engine::Color color) {
    QrnSetColor(lineRenderer, color, color);
}

void QrnSetColor(LineRenderer& lineRenderer, Engine::Color startColor, Engine::Color endColor) {
    lineRenderer.SetStartColor(startColor);
    lineRenderer.SetEndColor(endColor);
}

void QrnSetPositions(LineRenderer& lineRenderer, std::span<const Vector3> positions) {
    const int count = std::min(lineRenderer.PositionCount(), static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i) lineRenderer.SetPosition(i, positions[i]);
}

void QrnSetPositionsFromPath(LineRenderer& lineRenderer, std::span<const Vector3> path,
                             float stepLength) {
    RequirePositive(stepLength);
    StartAt(lineRenderer, At(path, 0));
    for (std::size_t start = 0; start + 1 < path.size(); ++start) {
        Math::PathWalker walker{.currentPosition = path[start]};
        for (bool atEnd = false; !atEnd;) {
            atEnd = Math::PathMath::Walk(path.subspan(start, 2), walker, stepLength);
            Append(lineRenderer, walker.currentPosition);
        }
    }
}

void QrnSetPositionsFromBezier(LineRenderer& lineRenderer, std::span<const Vector3> bezierPath,
                               float stepLength) {
    RequirePositive(stepLength);
    const Vector3 end = At(bezierPath, 3);
    StartAt(lineRenderer, bezierPath[0]);
    for (int step = 1; static_cast<float>(step) * stepLength < 1; ++step) {
        const float t = static_cast<float>(step) * stepLength;
        Append(lineRenderer, QuarnGame::Templates::Spline::BezierMath::GetPoint(bezierPath, 0, t));
    }
    Append(lineRenderer, end);
}

}  // namespace QuarnLib::LineRendererExtensions

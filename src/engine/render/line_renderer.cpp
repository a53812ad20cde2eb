/*
 * Hands the painter a stroke made from the line's points. Bounds and painting use the same
 * smoothed path and transform, so they agree on where the line is.
 */
#include "engine/render/line_renderer.h"

#include <stdexcept>

#include "engine/render/painter.h"
#include "engine/render/smooth_path.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::out_of_range("a line cannot have fewer than no points");
    positions.resize(count);
}

Matrix4 LineRenderer::PointsToWorld() const {
    return useWorldSpace ? Matrix4(1) : GetTransform()->LocalToWorld();
}

std::span<const Vector3> LineRenderer::Path() const {
    // Each call refills the one vector, so a span from an earlier call must not be kept.
    SmoothPath<Vector3>(positions, smoothing, loop, path);
    return path;
}

Bounds LineRenderer::WorldBounds() const {
    // A sharp corner reaches further out than half the width.
    return Bounds::Around(Path()).Transformed(PointsToWorld()).Grown(2 * width);
}

void LineRenderer::Paint(Painter& painter) {
    painter.SetTransform(PointsToWorld());
    painter.Draw(Stroke{Path(), width, startColor, EndColor(), loop});
}

}  // namespace Engine

#pragma once

#include <span>

#include "engine/render/line_renderer.h"
#include "lib/vocabulary.h"

/// Colours a line and lays it along paths. A step length of zero or less, or not a number, throws
/// `std::invalid_argument`.
namespace QuarnLib::LineRendererExtensions {

using Engine::LineRenderer;

void QrnSetColor(LineRenderer& lineRenderer, Engine::Color color);
void QrnSetColor(LineRenderer& lineRenderer, Engine::Color startColor, Engine::Color endColor);
/// Keeps the line's point count; positions beyond it are ignored.
void QrnSetPositions(LineRenderer& lineRenderer, std::span<const Vector3> positions);
/// Keeps every corner of the path, and counts the steps anew from each.
void QrnSetPositionsFromPath(LineRenderer& lineRenderer, std::span<const Vector3> path,
                             float stepLength);
/// The curve of the first four points: its start, every step of its parameter below 1, its end.
void QrnSetPositionsFromBezier(LineRenderer& lineRenderer, std::span<const Vector3> bezierPath,
                               float stepLength);

}  // namespace QuarnLib::LineRendererExtensions

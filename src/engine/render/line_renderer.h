#pragma once

#include <span>

#include "engine/render/renderer.h"

namespace Engine {

/// Draws a line of even width through its points, turned to face the camera.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points are at the origin. Throws `std::out_of_range` below zero.
    void SetPositionCount(int count);

    /// Both throw `std::out_of_range`.
    Vector3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, const Vector3& position) { positions.at(index) = position; }

    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    Color EndColor() const { return endColor.value_or(startColor); }
    void SetEndColor(Color value) { endColor = value; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

    float width = 0.1F;  ///< in world units
    bool loop = false;
    bool useWorldSpace = false;
    int smoothing = 1;  ///< see `SmoothPath`

private:
    Matrix4 PointsToWorld() const;
    std::span<const Vector3> Path() const;

    std::vector<Vector3> positions;
    Color startColor = Colors::white;
    std::optional<Color> endColor;      ///< none for a line of one colour
    mutable std::vector<Vector3> path;  ///< a member only to keep its capacity

    ENGINE_DESCRIBE(LineRenderer, (Renderer), positions, startColor, endColor, width, loop,
                    useWorldSpace, smoothing)
};

}  // namespace Engine

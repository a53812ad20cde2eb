#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class StillDrawing;

/// Left, right, bottom, top, near and far, their normals pointing inward.
using FrustumPlanes = std::array<Plane, 6>;

/// False when the box lies wholly outside one of the planes.
bool IsInFrustum(std::span<const Plane> planes, const Bounds& box);

/// Which cells of a grid laid over a camera's picture the bounds of what it last drew reach into.
/// It has no cells until it is given a size, and then costs each drawing the bounds of its shapes.
class DrawnCells {
public:
    void Resize(int columnCount, int rowCount);
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    bool Contains(int column, int row) const { return cells[row * columns + column]; }

    void Clear() { std::fill(cells.begin(), cells.end(), false); }
    /// Marks the cells under a rectangle, in shares of the picture from its bottom left.
    void Add(Vector2 low, Vector2 high);

private:
    int columns = 0;
    int rows = 0;
    std::vector<bool> cells;
};

enum class CameraClear { SolidColor, Nothing };
ENGINE_DESCRIBE_ENUM(CameraClear, SolidColor, Nothing)

/// Looks along its object's forward axis. An enabled camera draws every frame; any camera draws
/// when told to. The z of a screen or viewport point is its distance in front of the camera.
class Camera final : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera that draws to the screen, or null.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled, which is how they draw.
    static const std::vector<Ref<Camera>>& All();

    /// Width over height: the target's, unless it has been set.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }

    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;

    /// Half the width and height of what the camera sees at that distance.
    Vector2 HalfExtentsAt(float distance) const;

    /// Both start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    FrustumPlanes GetFrustumPlanes() const;
    View GetView() const;

    /// Draws now. Without graphics it does nothing.
    void Render() const;

    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height of the view
    float fieldOfView = 60;      ///< vertical, in degrees
    float nearClip = 0.3F;
    float farClip = 1000;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor = Colors::black;
    std::shared_ptr<RenderTexture> targetTexture;  ///< null for the screen
    /// Layers whose drawing seldom changes. The first run of their shapes in the drawing order is
    /// kept in a texture from frame to frame, and only what changes in it is drawn again.
    LayerMask stillLayers;
    /// The part of the picture, in shares of it from its bottom left, that is not hidden under
    /// something opaque drawn after the camera. Its renderers draw nothing on the picture outside
    /// it, though the camera clears all of it, and its still layers are kept whole. The frame sets
    /// it for every camera that draws on the screen, from the images that hide the world.
    Rect shownArea = Rect::Unit();

    /// What the camera keeps of its still layers.
    StillDrawing& Still() const { return *still; }
    /// Where its last drawing reached.
    DrawnCells& Drawn() const { return drawn; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 PixelSize() const;

    std::optional<float> aspect;
    std::unique_ptr<StillDrawing> still;
    mutable DrawnCells drawn;

    ENGINE_DESCRIBE(Camera, (Behaviour), orthographic, orthographicSize, fieldOfView, nearClip,
                    farClip, cullingMask, clear, backgroundColor, targetTexture, stillLayers,
                    aspect)
};

}  // namespace Engine

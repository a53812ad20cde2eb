/*
 * Turns a camera's pose and lens into points, rays, planes and a projection, and keeps the list of
 * enabled cameras. Conversions between viewport and world rest on `HalfExtentsAt`, which grows
 * with distance in perspective and is constant in orthographic view, so one formula serves both.
 * Screen points pass through viewport points, where 0 to 1 spans the picture. `DrawnCells` stands
 * apart and turns rectangles in those same shares into marked grid cells.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/render/render_world.h"
#include "engine/render/still_drawing.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

bool IsInFrustum(std::span<const Plane> planes, const Bounds& box) {
    // The second term is how far the box reaches along the normal, so only a box wholly behind a
    // plane fails. With its centre 1 behind and a reach of 2 the sum is 1, and it passes. A box
    // outside near a corner of the frustum may pass too.
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        return plane.SignedDistance(box.center) + Dot(glm::abs(plane.normal), box.Extents()) >= 0;
    });
}

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(All(), [](Ref<Camera> camera) { return !camera->targetTexture; });
    // Both calls to `All` return the same list, so the iterators can be compared.
    return found != All().end() ? *found : nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return RunLocal<EnabledCameras>().list;
}

void Camera::OnEnable() {
    // Goes to the end, so a camera that is disabled and enabled again draws after the others.
    RunLocal<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RunLocal<EnabledCameras>().list, Ref<Camera>(this));
}

Vector2 Camera::PixelSize() const {
    return View{.target = targetTexture.get()}.Size();
}

float Camera::Aspect() const {
    return aspect.value_or(PixelSize().x / PixelSize().y);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // Half the angle gives half the height: 60 degrees at distance 10 gives 10 * tan(30°), about
    // 5.77.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * degreesToRadians / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Moves the range 0 to 1 to -1 to 1, so 0.5 lies on the axis and 0.75 halfway from there to
    // the edge.
    const Vector2 offset = (Vector2(point) * 2.0F - 1.0F) * HalfExtentsAt(point.z);
    return GetTransform()->Position() + GetTransform()->TransformDirection({offset, point.z});
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local =
        GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    const Vector2 extents = HalfExtentsAt(local.z);
    // In perspective the extents are zero at the camera's own depth, and the division would have
    // no answer. Behind the camera they are negative and mirror x and y, so callers must look at
    // z.
    if (extents.y == 0) return {0, 0, local.z};
    return {(Vector2(local) / extents + 1.0F) / 2.0F, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    // The 1 leaves z, the distance, as it is.
    return point / Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    return point * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The sideways offset gained for each unit of depth. Orthographic rays have none and run
    // parallel to the camera's axis.
    const Vector2 slope = orthographic ? Vector2(0) : (point * 2.0F - 1.0F) * HalfExtentsAt(1);
    return {ViewportToWorldPoint({point, nearClip}),
            GetTransform()->TransformDirection({slope, 1})};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

FrustumPlanes Camera::GetFrustumPlanes() const {
    const Vector3 position = GetTransform()->Position();
    const auto plane = [&](const Vector3& localNormal, const Vector3& localPoint) {
        return Plane(GetTransform()->TransformDirection(localNormal),
                     position + GetTransform()->TransformDirection(localPoint));
    };
    // The half extents are linear in distance, so their value at 0 and their growth per unit
    // describe both projections. Perspective has zero at the camera, orthographic has zero slope.
    const Vector2 atCamera = HalfExtentsAt(0);
    const Vector2 slope = HalfExtentsAt(1) - atCamera;
    // For the left plane in perspective, an edge point at depth d has x = -slope * d, and its dot
    // product with (1, 0, slope) is -slope * d + slope * d = 0, so the edge lies on the plane.
    return {
        plane({1, 0, slope.x}, {-atCamera.x, 0, 0}), plane({-1, 0, slope.x}, {atCamera.x, 0, 0}),
        plane({0, 1, slope.y}, {0, -atCamera.y, 0}), plane({0, -1, slope.y}, {0, atCamera.y, 0}),
        plane({0, 0, 1}, {0, 0, nearClip}),          plane({0, 0, -1}, {0, 0, farClip})};
}

View Camera::GetView() const {
    const Vector2 near = HalfExtentsAt(nearClip);
    // Both functions take the same six arguments, look along positive z and give depths from -1 to
    // 1.
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // A scale of 1 keeps the object's own scale out of the picture.
    const Matrix4 pose =
        PoseMatrix(GetTransform()->Position(), GetTransform()->Rotation(), Vector3(1));
    return {project(-near.x, near.x, -near.y, near.y, nearClip, farClip) * glm::inverse(pose),
            GetTransform()->Forward(), targetTexture.get()};
}

// Forgets all earlier marks. A count of zero or less leaves no cells.
void DrawnCells::Resize(int columnCount, int rowCount) {
    columns = std::max(columnCount, 0);
    rows = std::max(rowCount, 0);
    cells.assign(static_cast<std::size_t>(columns) * rows, false);
}

void DrawnCells::Add(Vector2 low, Vector2 high) {
    const auto cell = [](float share, int count) {
        // With 8 columns a share of 1 gives 8, which is clamped to the last column, 7.
        return std::clamp(FloorToInt(share * static_cast<float>(count)), 0, count - 1);
    };
    // Must come before `cell` is used: with a count of 0 the clamp would have an upper bound below
    // its lower one.
    if (cells.empty() || high.x < 0 || high.y < 0 || low.x > 1 || low.y > 1) return;
    for (int row = cell(low.y, rows); row <= cell(high.y, rows); ++row) {
        for (int column = cell(low.x, columns); column <= cell(high.x, columns); ++column) {
            cells[row * columns + column] = true;
        }
    }
}

Camera::Camera() : still(std::make_unique<StillDrawing>()) {}

// Defined here because destroying `still` needs the complete `StillDrawing`, which the header only
// declares.
Camera::~Camera() = default;

void Camera::Render() const {
    if (Screen::HasGraphics()) RunLocal<RenderWorld>().Render(*this);
}

}  // namespace Engine

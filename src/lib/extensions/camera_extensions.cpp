#include "lib/extensions/camera_extensions.h"

#include "engine/scene/transform.h"

namespace QuarnLib::CameraExtensions {

Vector2 QrnTopRight(const Engine::Camera& c) {
    return Vector2(c.ViewportToWorldPoint({1, 1, 1}));
}

Vector2 QrnBottomLeft(const Engine::Camera& c) {
    return Vector2(c.ViewportToWorldPoint({0, 0, 0}));
}

Vector2 QrnSize(const Engine::Camera& c) {
    return QrnTopRight(c) - QrnBottomLeft(c);
}

bool QrnContainsPoint(const Engine::Camera& c, const Vector3& worldPos) {
    const Vector3 point = c.WorldToViewportPoint(worldPos);
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

Vector3 QrnScreenToWorldPoint(const Engine::Camera& c, Vector2 screenPos, float distanceToCamera) {
    const Engine::Transform& eye = *c.GetTransform();
    const Engine::Plane plane(eye.Forward(), eye.Position() + eye.Forward() * distanceToCamera);
    const Engine::Ray ray = c.ScreenPointToRay(screenPos);
    return ray.GetPoint(plane.DistanceAlong(ray).value_or(0));
}

}  // namespace QuarnLib::CameraExtensions

/*
 * Turns anchors, pivot and size into a rectangle and a local position, and back. Sizes are worked
 * out up the hierarchy, as a stretched rectangle asks its parent's, while a change of size is
 * carried down by re-anchoring the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/math/plane.h"
#include "engine/render/camera.h"

namespace Engine {

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetLocalPosition({AnchorPoint() + value, LocalPosition().z});
    anchoredPosition = value;  // as given, not as rounded on its way through the local position
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Reanchor();
}

Rect RectTransform::LocalRect() const {
    const bool stretches = anchorMin != anchorMax;
    // With a parent 200 wide, anchors at 0 and 1 and a delta of -20, the width is 180; a pivot of
    // 0.5 then starts it at x = -90.
    const Vector2 size =
        stretches ? ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 point, Ref<Camera> camera) const {
    if (WorldScale().x == 0 || WorldScale().y == 0) return std::nullopt;
    const Ray ray =
        camera ? camera->ScreenPointToRay(point) : Ray(Vector3(point, 0), Axis::forward);
    const std::optional<float> distance = Plane(Forward(), Position()).DistanceAlong(ray);
    // A hit behind a camera is no hit, but an overlay's ray starts at z = 0 and its plane may lie
    // on either side.
    if (!distance || (camera && *distance < 0)) return std::nullopt;
    return Vector2(InverseTransformPoint(ray.origin + ray.direction * *distance));
}

bool RectTransform::ContainsScreenPoint(Vector2 point, Ref<Camera> camera) const {
    const std::optional<Vector2> local = ScreenPointToLocal(point, camera);
    return local && LocalRect().Contains(*local);
}

void RectTransform::Reanchor() {
    SetAnchoredPosition(anchoredPosition);
    for (const Ref<Transform> child : Children()) {
        // Stops at a child without a rectangle, as nothing below that child is anchored to this
        // one.
        if (const auto rectangle = child.As<RectTransform>()) rectangle->Reanchor();
    }
}

void RectTransform::OnLocalPositionSet() {
    anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

Rect RectTransform::ParentRect() const {
    const auto outer = Parent().As<RectTransform>();
    return outer ? outer->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect outer = ParentRect();
    // Anchors 0 and 1 with a pivot of 0.25 give the point a quarter of the way along the parent.
    return outer.Min() + outer.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

}  // namespace Engine

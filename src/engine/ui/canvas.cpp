/*
 * Keeps the running canvases in one list, sorted by order, that the pointer search walks from the
 * top down. Enabling inserts a canvas and disabling takes it out. What a nested canvas is asked
 * about its mode is answered by the outermost one.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

using Canvases = std::vector<Ref<Canvas>>;

void Withdraw(Canvas& canvas) {
    std::erase(RunLocal<Canvases>(), &canvas);
}

// Relies on the list being sorted already. In orders 0, 0, 5 a new 0 goes in at index 2, above its
// equals.
void Enter(Canvas& canvas) {
    Canvases& canvases = RunLocal<Canvases>();
    const auto above =
        std::ranges::upper_bound(canvases, canvas.SortingOrder(), {}, &Canvas::SortingOrder);
    canvases.emplace(above, &canvas);
}

}  // namespace

std::span<const Ref<Canvas>> Canvas::All() {
    return RunLocal<Canvases>();
}

bool Canvas::DrawsWithParent(const SceneObject& object) {
    return object.ActiveInHierarchy() && !object.GetBehaviour<Canvas>();
}

// Withdraw finds the canvas by identity, so the changed order does not matter to it; it must come
// first, as Enter's binary search needs a sorted list.
void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
    if (!IsRunning()) return;
    Withdraw(*this);
    Enter(*this);
}

bool Canvas::IsScreenSpaceOverlay() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->IsScreenSpaceOverlay() : mode == CanvasMode::ScreenSpaceOverlay;
}

Ref<Camera> Canvas::ViewCamera() const {
    return IsScreenSpaceOverlay() ? nullptr : Camera::Main();
}

void Canvas::FitToScreen() {
    const Vector2 screen = Screen::Size();
    // A screen of 540 by 1920 gives min(0.5, 1) = 0.5, and so a rectangle of 1080 by 3840 units. A
    // screen without size gives 0 and returns before the division.
    const float scale = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    if (mode != CanvasMode::ScreenSpaceOverlay || Outer() || scale <= 0) return;

    RectTransform& rectangle = *GetRectTransform();
    if (rectangle.SizeDelta() != screen / scale) rectangle.SetSizeDelta(screen / scale);
    rectangle.SetLocalScale(Vector3(scale));
    rectangle.SetPosition({screen * rectangle.Pivot(), 0});
}

void Canvas::OnEnable() {
    Enter(*this);
    FitToScreen();
    GetRectTransform()->Reanchor();
}

void Canvas::OnDisable() {
    Withdraw(*this);
}

Ref<Canvas> Canvas::Outer() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->GetSceneObject()->GetBehaviourInParent<Canvas>() : nullptr;
}

}  // namespace Engine

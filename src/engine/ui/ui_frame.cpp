#include "engine/ui/ui_frame.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace Engine::UiFrame {
namespace {

/// Rows of the screen, in pixels from its bottom.
struct Rows {
    float low;
    float high;
};

/// Grows `hidden`, the rows hidden at the bottom and those at the top, by the images of an object's
/// tree that cover rows next to them across the whole screen. A tree that a control tints or moves,
/// or that a mask clips, counts for nothing, as does one that is not drawn.
void HideUnder(const SceneObject& object, float width, Rows& hidden) {
    const Vector3& scale = object.GetTransform()->LocalScale();
    if (scale.x == 0 || scale.y == 0 || Mask::On(object)) return;
    bool controlled = false;
    object.ForEachBehaviour<Control>(
        [&](const Control& control) { controlled = controlled || control.IsRunning(); });
    if (controlled) return;
    object.ForEachBehaviour<Image>([&](const Image& image) {
        const std::optional<Rect> band = image.OpaqueBand();
        if (!band || band->Min().x > 0 || band->Max().x < width) return;
        if (band->Min().y <= hidden.low) hidden.low = std::max(hidden.low, band->Max().y);
        if (band->Max().y >= hidden.high) hidden.high = std::min(hidden.high, band->Min().y);
    });
    for (const Ref<Transform> child : object.GetTransform()->Children()) {
        const SceneObject& below = *child->GetSceneObject();
        if (Canvas::DrawsWithParent(below)) HideUnder(below, width, hidden);
    }
}

}  // namespace

void HandleEvents() {
    for (const Ref<Canvas> canvas : Canvas::All()) canvas->FitToScreen();
    if (const Ref<EventSystem> events = EventSystem::Current()) events->DeliverPointer();
}

Rect ShownWorld() {
    const Vector2 screen = Screen::Size();
    if (screen.y <= 0) return Rect::Unit();
    Rows hidden{0, screen.y};
    for (const Ref<Canvas> canvas : Canvas::All()) {
        if (canvas->IsScreenSpaceOverlay()) HideUnder(*canvas->GetSceneObject(), screen.x, hidden);
    }
    const float low = std::clamp(hidden.low / screen.y, 0.0F, 1.0F);
    return {0, low, 1, std::max(hidden.high / screen.y - low, 0.0F)};
}

void Draw() {
    if (Screen::HasGraphics()) {
        for (const Ref<Canvas> canvas : Canvas::All()) RunLocal<CanvasPainter>().Paint(*canvas);
    }
    Gui::RunPass();
}

}  // namespace Engine::UiFrame

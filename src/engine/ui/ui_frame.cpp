#include "engine/ui/ui_frame.h"

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"

namespace Engine::UiFrame {

void HandleEvents() {
    for (const Ref<Canvas> canvas : Canvas::All()) canvas->FitToScreen();
    if (const Ref<EventSystem> events = EventSystem::Current()) events->DeliverPointer();
}

void Draw() {
    if (Screen::HasGraphics()) {
        for (const Ref<Canvas> canvas : Canvas::All()) RunLocal<CanvasPainter>().Paint(*canvas);
    }
    Gui::RunPass();
}

}  // namespace Engine::UiFrame

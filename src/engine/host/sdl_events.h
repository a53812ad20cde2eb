#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/host/host.h"

union SDL_Event;

namespace Engine {

/// The sizes needed to turn a place in a window into one in the picture.
struct WindowGeometry {
    Vector2 window;       ///< in the units that mouse events use
    Vector2 framebuffer;  ///< in pixels; larger on a dense display
    Picture picture;
};

/// Turns SDL's events into the engine's, merging the mouse and the first finger into one pointer.
class SdlEventTranslator {
public:
    void Translate(const SDL_Event& event, const WindowGeometry& geometry,
                   std::vector<HostEvent>& events);

private:
    using FingerId = std::int64_t;

    void TranslateTouch(const SDL_Event& event, const WindowGeometry& geometry,
                        std::vector<HostEvent>& events);
    void TranslateWindow(const SDL_Event& event, std::vector<HostEvent>& events);

    std::optional<FingerId> firstFinger;
    std::optional<FingerId> secondFinger;
};

}  // namespace Engine

#include "engine/input/screen.h"

#include <algorithm>

#include "engine/core/run_local.h"

namespace Engine {

Picture Picture::Letterboxed(int framebufferWidth, int framebufferHeight) {
    // Whole multiples of the ratio, so that the aspect is the same at every size to the last bit.
    constexpr int across = 9;
    constexpr int down = 16;
    const int unit = std::max(1, std::min(framebufferWidth / across, framebufferHeight / down));
    const int width = unit * across;
    const int height = unit * down;
    return {(framebufferWidth - width) / 2, (framebufferHeight - height) / 2, width, height};
}

int Screen::Width() {
    return Viewport().width;
}

int Screen::Height() {
    return Viewport().height;
}

Vector2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Dpi() {
    return RunLocal<ScreenState>().dpi;
}

Picture Screen::Viewport() {
    return RunLocal<ScreenState>().picture;
}

bool Screen::HasGraphics() {
    return RunLocal<ScreenState>().hasGraphics;
}

}  // namespace Engine

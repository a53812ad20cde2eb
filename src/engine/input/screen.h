#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// Where the picture lies in the host's framebuffer, in pixels from its bottom left.
struct Picture {
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;

    /// The largest picture of the game's shape that fits the framebuffer, centred in it.
    static Picture Letterboxed(int framebufferWidth, int framebufferHeight);

    bool operator==(const Picture&) const = default;
};

/// What a host knows of its screen.
struct ScreenState {
    Picture picture;
    float dpi = 0;             ///< 0 when unknown
    bool hasGraphics = false;  ///< a GL ES 3 context is current
};

/// The screen as of this frame. Its size is the picture's: the letterbox does not count.
namespace Screen {

int Width();
int Height();
Vector2 Size();

/// Dots per inch; 0 when the display does not say.
float Dpi();

/// The viewport for drawing to the host's framebuffer.
Picture Viewport();

/// Whether there is a GL ES 3 context. It stays current for as long as the application lives.
bool HasGraphics();

}  // namespace Screen
}  // namespace Engine

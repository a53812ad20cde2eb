/*
 * Opens an SDL window with a GL ES 3 context, either visible or hidden for offscreen drawing.
 * Video starts SDL first, the attributes are set next, and then come window and context, since
 * each step relies on the one before. The members are declared in that order, so destruction runs
 * backwards: context, window, SDL itself. Failures are thrown as a HostError with SDL's own
 * reason.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/host/driver_start_up.h"
#include "engine/host/host.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw HostError(what + ": " + SDL_GetError());
}

/// Left to itself, SDL would fall back on a driver that shows nothing. The user's own choice of
/// driver still wins.
void AskForVisibleDriver() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    // Without this folder Wayland cannot work, and its library would add a complaint of its own.
    const bool waylandPossible = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandPossible ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

// SDL reads these attributes when it creates a window and a context, so they must be set before
// either.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

SDL_Window* OpenOnDisplay(const std::string& title, int width, int height) {
    constexpr int titleBarAllowance = 48;
    // If the bounds cannot be read, the size asked for stands.
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        const Picture largest = Picture::Letterboxed(room.w, room.h - titleBarAllowance);
        width = std::min(width, largest.width);
        height = std::min(height, largest.height);
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

SDL_Window* OpenOffscreen(int width, int height) {
    return SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    const DriverStartUp startUp;
    if (kind == Kind::Offscreen) {
        // Override priority beats a driver chosen in the environment, so an offscreen run does not
        // open a visible window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Interrupt and termination signals keep their usual effect instead of becoming SDL quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        AskForVisibleDriver();
    }
    // EGL, because that is what the GL ES library the engine links is made to go with.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display");
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

void GlWindow::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void GlWindow::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

GlWindow::GlWindow(Kind kind, const std::string& title, int width, int height) : video(kind) {
    const DriverStartUp startUp;
    AskForGles3();
    window.reset(kind == Kind::OnDisplay ? OpenOnDisplay(title, width, height)
                                         : OpenOffscreen(width, height));
    if (!window) Fail("cannot open an OpenGL ES 3 window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");
}

void GlWindow::ReplaceSurface(int width, int height) {
    // The GL attributes set in the constructor still apply, so the new window suits the existing
    // context.
    std::unique_ptr<SDL_Window, Closer> replacement(OpenOffscreen(width, height));
    // The context moves over before the old window goes. If either step fails, the exception
    // closes the replacement and the old window stays.
    if (!replacement || SDL_GL_MakeCurrent(replacement.get(), context.get()) != 0) {
        Fail("cannot resize the offscreen surface");
    }
    window = std::move(replacement);
}

}  // namespace Engine

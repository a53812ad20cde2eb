#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// An SDL window with a current GL ES 3 context that has depth and stencil.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// A window on the display is made smaller than asked if the display is. Throws `HostError`.
    GlWindow(Kind kind, const std::string& title, int width, int height);

    SDL_Window* Handle() const { return window.get(); }

    /// Moves the context, with all it holds, to an offscreen surface of another size.
    void ReplaceSurface(int width, int height);

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    Video video;
    std::unique_ptr<SDL_Window, Closer> window;
    std::unique_ptr<void, Closer> context;
};

}  // namespace Engine

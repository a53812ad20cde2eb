#pragma once

#include <vector>

#include "engine/host/host.h"

namespace Engine {

/// One run of the engine on a host, which must outlive it. There is one at a time; when it ends,
/// the scene ends and everything `RunLocal` is dropped, so another can start afresh.
class Application {
public:
    /// Reads the project's settings, and throws `ContentError` if it cannot. No scene is open yet.
    explicit Application(Host& host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Throws `std::logic_error` when none is running.
    static Application& Current();

    /// Runs frames until the host asks to quit.
    void Run();

    /// One turn of the loop: a frame, or during a pause only a look at the host's events.
    void Tick();

    /// The last step of a frame. It moves nothing on, so it may be called again for a picture.
    void Draw();

    Host& GetHost() const { return host; }
    bool HasQuit() const { return quit; }

    /// Frames per second that the host keeps to; 0 or less for as many as the display takes.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    void RunFrame(float frameTime);
    void PollHost();
    void DeliverNotices();
    void SetPaused(bool value);
    void SetFocused(bool value);

    Host& host;
    std::vector<HostEvent> events;    ///< a member only to keep its capacity
    std::vector<HostNotice> notices;  ///< waiting for the input that came before them
    int targetFrameRate = 60;
    bool paused = false;
    bool focused = true;
    bool quit = false;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

#include "engine/host/host.h"

namespace Engine {

class GlWindow;

/// A host without a window, whose clock, screen and events are whatever its owner says. It never
/// waits, so frames run as fast as they can be computed.
class HeadlessHost final : public Host {
public:
    /// With `screen.hasGraphics` it draws to an offscreen surface, whose pixels stay readable
    /// after the frame; it throws `HostError` if there is no GL.
    explicit HeadlessHost(HostInfo info, ScreenState screen = {});
    ~HeadlessHost() override;

    /// The seconds that each frame from now on covers; a sixtieth to begin with.
    void SetFrameTime(float seconds) { frameTime = seconds; }
    float FrameTime() const { return frameTime; }

    /// The picture is the whole surface, so it may have any shape.
    void SetScreenSize(int width, int height);
    /// A surface of that size with the picture letterboxed in it, as the player's window has it.
    void SetWindowSize(int width, int height);

    /// Queues an event for the next poll.
    void Post(HostEvent event);

    const std::vector<HapticImpact>& PlayedHaptics() const { return playedHaptics; }
    bool IsCursorVisible() const { return cursorVisible; }
    bool IsTextEntryActive() const { return textEntryActive; }

    const HostInfo& Info() const override { return info; }
    ScreenState CurrentScreen() const override { return screen; }
    float AwaitFrame(int /*targetFrameRate*/) override { return frameTime; }
    void AwaitEvent() override {}
    void PollEvents(std::vector<HostEvent>& events) override;
    void Present() override {}
    void PlayHaptic(HapticImpact impact) override { playedHaptics.push_back(impact); }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    void SetTextEntryActive(bool active) override { textEntryActive = active; }

private:
    HostInfo info;
    ScreenState screen;
    std::unique_ptr<GlWindow> surface;
    float frameTime = 1.0F / 60;
    std::vector<HostEvent> posted;
    std::vector<HapticImpact> playedHaptics;
    bool cursorVisible = true;
    bool textEntryActive = false;
};

}  // namespace Engine

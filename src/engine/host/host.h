#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/host/device.h"
#include "engine/input/input_event.h"
#include "engine/input/screen.h"

namespace Engine {

/// The host cannot start: no display, no GL, no place for data. The message is one line.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What stays the same about a host for a whole run.
struct HostInfo {
    std::filesystem::path dataFolder;
    /// Searched in order, so a file in an earlier folder hides one in a later.
    std::vector<std::filesystem::path> contentFolders;
    SystemLanguage language = SystemLanguage::English;
    Platform platform = Platform::Desktop;
    bool isEditor = false;
    bool supportsHaptics = false;
    std::uint64_t randomSeed = 0;
};

/// Something that happened to the application as a whole.
enum class HostNotice { FocusLost, FocusGained, Paused, Resumed, Quit };

using HostEvent = std::variant<InputEvent, HostNotice>;

/// Everything the engine needs from the outside world: a clock, events, a screen and folders.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual const HostInfo& Info() const = 0;
    virtual ScreenState CurrentScreen() const = 0;

    /// Waits until the next frame is due and returns the seconds that it covers.
    virtual float AwaitFrame(int targetFrameRate) = 0;

    /// Sleeps until there may be an event; stands in for `AwaitFrame` during a pause.
    virtual void AwaitEvent() = 0;

    /// Appends what has happened since the last call, oldest first.
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;

    /// Shows what has been drawn.
    virtual void Present() = 0;

    virtual void PlayHaptic(HapticImpact impact) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetTextEntryActive(bool active) = 0;
};

/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

}  // namespace Engine

/*
 * Runs the engine's host interface on an SDL window. The constructor gathers the facts that stay
 * fixed, while the window's geometry is measured there and again at each window event. Polling
 * passes SDL's events through the translator with that geometry, and the pacer decides when a
 * frame may start.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <string_view>
#include <thread>

#include "engine/host/frame_pacer.h"
#include "engine/host/gl_window.h"
#include "engine/host/sdl_events.h"

namespace Engine {
namespace {

template <class T>
using SdlAllocated = std::unique_ptr<T, decltype(&SDL_free)>;
using Rumbler = std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)>;

std::filesystem::path UserDataFolder(const std::string& name) {
    // An empty variable means the default, but SDL would take it for the root of the file system.
    constexpr const char* dataHome = "XDG_DATA_HOME";
    if (const char* given = SDL_getenv(dataHome); given && *given == '\0') unsetenv(dataHome);

    const SdlAllocated<char> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
    // SDL_GetPrefPath creates the folder when it is missing, so null means that it could be
    // neither found nor made.
    if (!folder) throw HostError(std::string("no folder to save in: ") + SDL_GetError());
    return folder.get();
}

SystemLanguage PreferredLanguage() {
    const SdlAllocated<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so this catches an empty list as
    // well as a failed call.
    if (!first || first->language == nullptr) return SystemLanguage::Other;
    // The country is null when the locale names none, and a string_view must not be built from
    // null.
    return LanguageOfLocale(first->language, first->country != nullptr ? first->country : "");
}

Platform RunningPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::Android;
    return name == "iOS" ? Platform::IOS : Platform::Desktop;
}

/// Null when the device has nothing that vibrates.
Rumbler OpenRumbler() {
    const bool any = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
    Rumbler rumbler(any ? SDL_HapticOpen(0) : nullptr, SDL_HapticClose);
    // A device that opens but cannot do a simple rumble counts as none, which keeps
    // `supportsHaptics` false for it.
    if (rumbler && SDL_HapticRumbleInit(rumbler.get()) != 0) rumbler.reset();
    return rumbler;
}

class WindowHost final : public Host {
public:
    WindowHost(const std::string& title, const std::string& dataFolderName)
        : window(GlWindow::Kind::OnDisplay, title, Picture{}.width, Picture{}.height),
          info{.dataFolder = UserDataFolder(dataFolderName),
               .contentFolders = {ExecutableFolder() / "content"},
               .language = PreferredLanguage(),
               .platform = RunningPlatform(),
               .supportsHaptics = rumbler != nullptr,
               .randomSeed = std::random_device()()} {
        // Touch and mouse are translated separately. Without these two hints SDL would also
        // imitate each with the other, and one tap could arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_StopTextInput();
        SDL_GL_SetSwapInterval(1);
        Measure();
    }

    const HostInfo& Info() const override { return info; }

    ScreenState CurrentScreen() const override { return {geometry.picture, dpi, true}; }

    float AwaitFrame(int targetFrameRate) override {
        std::this_thread::sleep_until(
            pacer.ScheduleFrame(FramePacer::Clock::now(), targetFrameRate));
        // The clock is read again because a sleep may end later than asked.
        return pacer.BeginFrame(FramePacer::Clock::now());
    }

    void AwaitEvent() override {
        // Not for ever: a signal does not wake every video driver.
        constexpr int patienceMs = 200;
        // Given a null event, SDL leaves what arrived in its queue for PollEvents to fetch. A
        // return does not promise that there is an event.
        SDL_WaitEventTimeout(nullptr, patienceMs);
    }

    void PollEvents(std::vector<HostEvent>& events) override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // Measured before translating, so that pointer events later in the same batch already
            // use the new size.
            if (event.type == SDL_WINDOWEVENT) Measure();
            translator.Translate(event, geometry, events);
        }
    }

    void Present() override { SDL_GL_SwapWindow(window.Handle()); }

    void PlayHaptic(HapticImpact impact) override {
        struct Rumble {
            float strength;
            Uint32 milliseconds;
        };
        // The rows are indexed by the value of HapticImpact and must follow its order: value 1
        // plays at strength 0.6 for 25 ms.
        constexpr Rumble byImpact[] = {{0.3F, 15}, {0.6F, 25}, {1.0F, 40}};
        const Rumble rumble = byImpact[static_cast<int>(impact)];
        SDL_HapticRumblePlay(rumbler.get(), rumble.strength, rumble.milliseconds);
    }

    void SetCursorVisible(bool visible) override {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }

    void SetTextEntryActive(bool active) override {
        active ? SDL_StartTextInput() : SDL_StopTextInput();
    }

private:
    void Measure() {
        glm::ivec2 size;
        glm::ivec2 pixels;
        SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
        SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
        // The picture is fitted to pixels, not to window units. A 540x960 window at double density
        // has 1080x1920 pixels, all of which the picture fills.
        geometry = {size, pixels, Picture::Letterboxed(pixels.x, pixels.y)};

        const int display = SDL_GetWindowDisplayIndex(window.Handle());
        // Resetting to 0, which means unknown, keeps the figure of an earlier display from
        // lingering when the query fails.
        if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
    }

    GlWindow window;
    // Members are built in the order declared here: `info` reads `rumbler` and so has to follow
    // it. Destruction runs backwards and closes the rumbler before the window.
    Rumbler rumbler = OpenRumbler();
    HostInfo info;
    WindowGeometry geometry;
    float dpi = 0;
    SdlEventTranslator translator;
    FramePacer pacer{FramePacer::Clock::now()};
};

}  // namespace

std::unique_ptr<Host> OpenWindowHost(const std::string& title, const std::string& dataFolderName) {
    return std::make_unique<WindowHost>(title, dataFolderName);
}

}  // namespace Engine

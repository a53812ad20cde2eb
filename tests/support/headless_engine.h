#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "support/temp_folder.h"

namespace Testing {

using Seconds = std::chrono::duration<float>;

struct EngineOptions {
    /// Runs at every start, before any scene is loaded: the place to register types.
    std::function<void(Engine::TypeRegistry&)> onStart;
    /// An offscreen GL context. It is slow, so only for tests that look at pixels.
    bool graphics = false;
    Engine::SystemLanguage language = Engine::SystemLanguage::English;
    Engine::Platform platform = Engine::Platform::Desktop;
    bool isEditor = false;
    bool supportsHaptics = false;
};

/// The whole engine without a window: 540 x 960, sixty frames to the second, an empty scene, an
/// empty data folder and the log captured. Content is looked for in what `WriteContent` wrote,
/// then in tests/fixtures/, then in content/.
///
/// Errors that are still in the log at the end fail the test; one that expects them calls
/// `TakeErrors`.
class HeadlessEngine {
public:
    explicit HeadlessEngine(EngineOptions options = {});
    ~HeadlessEngine();

    Engine::HeadlessHost& Host() { return host; }
    Engine::Application& App() { return application.value(); }
    Engine::LogCapture& Log() { return log; }
    const TempFolder& DataFolder() const { return data; }

    /// The errors logged so far. Empties the log.
    std::vector<std::string> TakeErrors();

    /// Closes the application as a player would, pause callback first, and starts it again on the
    /// same data folder, with no scene open.
    void Restart();

    /// Adds types for this run only; see also `EngineOptions::onStart`.
    template <class... T>
    void Register() {
        Types().Add<T...>();
    }

    void WriteContent(const std::string& path, std::string_view text) { content.Write(path, text); }

    /// Opens the scene that the text describes. It is awake, and starts in the next frame.
    void LoadSceneText(std::string_view json);

    /// Builds the template that the text describes and puts an instance into the scene.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view json);

    void Step(int frames = 1);
    void Run(Seconds duration);
    /// Steps until the condition holds; false if it still does not after `limit`.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = Seconds(10));

    // Each of these runs the frames that deliver it. Positions are screen pixels.
    void MoveTo(Engine::Vector2 position);
    void Press(Engine::Vector2 position);
    void Release();
    void Tap(Engine::Vector2 position);
    /// Moves the pointer there in a straight line, a step each frame.
    void Glide(Engine::Vector2 to, Seconds duration = Seconds(0.2F));
    void Drag(Engine::Vector2 from, Engine::Vector2 to, Seconds duration = Seconds(0.2F));
    /// Down and up again, in one frame.
    void PressKey(Engine::Key key);
    void Type(std::string text);
    /// Any other event, and one frame.
    void Send(Engine::HostEvent event);

    /// Runs after every frame, whoever steps it: the place for a test to watch the game closely.
    std::function<void()> afterEachFrame;

private:
    static Engine::TypeRegistry& Types();
    void Start();
    int FramesIn(Seconds duration) const;
    std::string WriteNewFile(std::string_view text);

    EngineOptions options;
    Engine::LogCapture log;
    TempFolder data;
    TempFolder content;
    Engine::HeadlessHost host;
    std::optional<Engine::Application> application;
    int filesWritten = 0;
};

}  // namespace Testing

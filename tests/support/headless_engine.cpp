/*
 * Drives an application on a headless host, one frame at a time. Input helpers post events to the
 * host and then step, and every step goes through Step, which ticks the application and calls the
 * test's hook. Scenes and templates given as text are first written to a content folder and then
 * loaded like any other file. The application can be replaced during a test, while host, log and
 * folders stay.
 */
#include "support/headless_engine.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"

namespace Testing {

using namespace Engine;

HeadlessEngine::HeadlessEngine(EngineOptions given)
    : options(std::move(given)),
      host({.dataFolder = data.Path(),
            .contentFolders = {content.Path(), ExecutableFolder() / "fixtures",
                               ExecutableFolder() / "content"},
            .language = options.language,
            .platform = options.platform,
            .isEditor = options.isEditor,
            .supportsHaptics = options.supportsHaptics},
           {.hasGraphics = options.graphics}) {
    // An earlier test in this process may have used the engine without an application.
    DropRunLocals();
    Start();
}

HeadlessEngine::~HeadlessEngine() {
    // Closed first, while log and host still exist, so that errors logged during shutdown also
    // fail the test.
    application.reset();
    for (const std::string& error : log.Errors()) ADD_FAILURE() << "logged error: " << error;
}

TypeRegistry& HeadlessEngine::Types() {
    return RunLocal<TypeRegistry>();
}

void HeadlessEngine::Start() {
    // Destroys a previous application before it builds the new one. The types are registered
    // afterwards, so they belong to the new run.
    application.emplace(host);
    if (options.onStart) options.onStart(Types());
}

std::vector<std::string> HeadlessEngine::TakeErrors() {
    std::vector<std::string> errors = log.Errors();
    log.Clear();
    return errors;
}

void HeadlessEngine::Restart() {
    // An application that has already quit is not asked again; Run handles the posted notice and
    // returns once it has closed.
    if (application && !application->HasQuit()) {
        host.Post(HostNotice::Quit);
        application->Run();
    }
    Start();
}

std::string HeadlessEngine::WriteNewFile(std::string_view text) {
    // The number goes up with every text, test_1.json, test_2.json and so on, so no text replaces
    // an earlier one.
    std::string path = "test_" + std::to_string(++filesWritten) + ".json";
    WriteContent(path, text);
    return path;
}

void HeadlessEngine::LoadSceneText(std::string_view json) {
    Scenes::Load(WriteNewFile(json));
}

Ref<SceneObject> HeadlessEngine::Spawn(std::string_view json) {
    return Instantiate(Content::LoadTemplate(WriteNewFile(json)));
}

int HeadlessEngine::FramesIn(Seconds duration) const {
    // Rounded, so that a float slightly below a whole number loses no frame: 0.2 seconds give 12
    // frames. Even a duration of 0 gives one.
    return std::max(1, static_cast<int>(std::lround(duration.count() / host.FrameTime())));
}

void HeadlessEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        App().Tick();
        if (afterEachFrame) afterEachFrame();
    }
}

void HeadlessEngine::Run(Seconds duration) {
    Step(FramesIn(duration));
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // Asked before the first step, so no frame runs if the condition already holds. On success it
    // is asked once more for the result, so it should have no side effects.
    for (int left = FramesIn(limit); left > 0 && !condition(); --left) Step();
    return condition();
}

void HeadlessEngine::Send(HostEvent event) {
    host.Post(std::move(event));
    Step();
}

void HeadlessEngine::MoveTo(Vector2 position) {
    Send(PointerMoved{position});
}

void HeadlessEngine::Press(Vector2 position) {
    // Only posted, so the move and the press arrive in the same frame, in this order.
    host.Post(PointerMoved{position});
    Send(ButtonChanged{PointerButton::Primary, true});
}

void HeadlessEngine::Release() {
    Send(ButtonChanged{PointerButton::Primary, false});
}

void HeadlessEngine::Tap(Vector2 position) {
    Press(position);
    Release();
}

void HeadlessEngine::Glide(Vector2 to, Seconds duration) {
    const Vector2 from = Input::PointerPosition();
    const int frames = FramesIn(duration);
    // Starts at 1, as the pointer is already at the start, and ends with a fraction of 1, exactly
    // on the target. From x = 0 to 120 in 12 frames, each step is 10.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void HeadlessEngine::Drag(Vector2 from, Vector2 to, Seconds duration) {
    // One frame for the press, then those of the glide, then one for the release: 14 with the
    // default duration.
    Press(from);
    Glide(to, duration);
    Release();
}

void HeadlessEngine::PressKey(Key key) {
    host.Post(KeyChanged{key, true});
    Send(KeyChanged{key, false});
}

void HeadlessEngine::Type(std::string text) {
    Send(TextTyped{std::move(text)});
}

}  // namespace Testing

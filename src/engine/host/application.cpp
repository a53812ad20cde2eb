/*
 * Runs one application from construction to teardown. Each tick waits on the host, polls its
 * events and, unless paused, runs a frame and presents it. Input goes to the run-local queue,
 * while notices wait in a list until that queue is drained or the run is paused, so the scene
 * hears of a lost focus or a quit only after the input that came earlier. A frame keeps a fixed
 * order: loading, input, starts, fixed steps, interface, updates, destructions, drawing.
 */
#include "engine/host/application.h"

#include <stdexcept>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/content/project.h"
#include "engine/content/scene_loading.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/physics/auto_simulation.h"
#include "engine/reflect/type_registry.h"
#include "engine/register_types.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_frame.h"

namespace Engine {
namespace {

Application* current = nullptr;

void EndRun() {
    // The scene goes first, while run-local values still exist, and `current` last, so
    // Application::Current still answers during the teardown.
    Scene::Current().Clear();
    Preferences::Save();
    DropRunLocals();
    current = nullptr;
}

}  // namespace

Application::Application(Host& host) : host(host) {
    if (current) throw std::logic_error("another application is running");
    current = this;
    try {
        RunLocal<ScreenState>() = host.CurrentScreen();
        Random::Seed(host.Info().randomSeed);
        RegisterEngineTypes(RunLocal<TypeRegistry>());
        DebugLines::SetVisible(host.Info().isEditor);
        Project::Open();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the run is taken down here.
        EndRun();
        throw;
    }
}

Application::~Application() {
    EndRun();
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::Run() {
    try {
        while (!quit) Tick();
    } catch (const std::exception&) {
        SetPaused(true);  // the game saves on the way out
        throw;
    }
}

void Application::Tick() {
    if (paused) {
        host.AwaitEvent();
        PollHost();
    } else {
        const float frameTime = host.AwaitFrame(targetFrameRate);
        PollHost();
        RunFrame(frameTime);
        host.Present();
    }
    // During a pause no frame empties the queue, so waiting for it could hold back Resumed for
    // ever.
    if (paused || RunLocal<InputQueue>().IsDrained()) DeliverNotices();
}

void Application::RunFrame(float frameTime) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(frameTime);
    Graphics::BeginFrame();

    Scenes::AdvanceLoading();

    RunLocal<InputQueue>().NextFrame(Screen::Size());
    scene.RunStarts();

    // May run no step or several, as the time owed demands.
    while (Time::TakeFixedStep()) {
        scene.RunFixedUpdates();
        RunAutoSimulation();
    }

    UiFrame::HandleEvents();

    scene.RunUpdates();
    scene.StepRoutines();
    Animator::AdvanceAll(frameTime);
    ParticleSystem::StepAll(Time::DeltaTime());

    scene.RunLateUpdates();

    scene.FlushDestructions();

    Draw();
}

void Application::Draw() {
    // The overlay canvases are drawn over every camera that draws on the screen.
    const Rect shown = UiFrame::ShownWorld();
    for (const Ref<Camera> camera : Camera::All()) {
        if (!camera->targetTexture) camera->shownArea = shown;
    }
    Graphics::DrawCameras();
    UiFrame::Draw();
}

void Application::PollHost() {
    host.PollEvents(events);
    RunLocal<ScreenState>() = host.CurrentScreen();

    auto& input = RunLocal<InputQueue>();
    for (HostEvent& event : events) {
        if (const auto* notice = std::get_if<HostNotice>(&event)) {
            // Input is released at once, in the order of events, although the scene hears of the
            // notice later.
            if (*notice == HostNotice::FocusLost || *notice == HostNotice::Paused)
                input.ReleaseAll();
            notices.push_back(*notice);
        } else if (!paused) {
            // Input that arrives during a pause is dropped, as no frame would take it.
            input.Push(std::get<InputEvent>(std::move(event)));
        }
    }
    events.clear();
}

void Application::DeliverNotices() {
    for (const HostNotice notice : notices) {
        switch (notice) {
            case HostNotice::FocusLost: SetFocused(false); break;
            case HostNotice::FocusGained: SetFocused(true); break;
            case HostNotice::Paused: SetPaused(true); break;
            case HostNotice::Resumed: SetPaused(false); break;
            case HostNotice::Quit:
                // Unless already paused, this tells the scene and saves the preferences before the
                // loop ends; notices behind the quit are dropped.
                SetPaused(true);
                quit = true;
                break;
        }
        if (quit) break;
    }
    notices.clear();
}

void Application::SetPaused(bool value) {
    // The flag changes before the scene is told, and a repeated notice does nothing.
    if (std::exchange(paused, value) == value) return;
    Scene::Current().NotifyPause(value);
    Preferences::Save();
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) Scene::Current().NotifyFocus(value);
}

}  // namespace Engine

#include <fstream>

#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/texture2d.h"
#include "game/play/fluid/fluid_render_system.h"
#include "harness.h"
#include "physics_replay.h"
#include "stress_board.h"
#include "support/allocations.h"

namespace {

using Testing::Game;
namespace Graphics = Engine::Graphics;

constexpr int smallBoard = 500;
constexpr int largeBoard = 2000;
/// A second and a half, in which every pipe pays once.
constexpr int framesPlayed = 90;
constexpr int framesDrawn = 40;

void WholeFrame(benchmark::State& state) {
    Game game;
    Bench::OpenStressBoard(game, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) game.Step();
    state.counters["drops_in_pipes"] = Bench::DropsInPipes(game);
}

void BarePhysics(benchmark::State& state) {
    Game game;
    Bench::OpenStressBoard(game, static_cast<int>(state.range(0)));
    Bench::PhysicsReplay replay(game, framesPlayed);
    for ([[maybe_unused]] auto iteration : state) replay.PlayNextFrame();
}

void OnBothBoards(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(smallBoard)->Arg(largeBoard)->Iterations(framesPlayed);
}

BENCHMARK(WholeFrame)->Name("game.frame")->Apply(OnBothBoards);
BENCHMARK(BarePhysics)->Name("game.bare_physics")->Apply(OnBothBoards);
const Bench::Ratio small("frame_vs_bare_physics_500", "game.frame/500", "game.bare_physics/500");
const Bench::Ratio large("frame_vs_bare_physics_2000", "game.frame/2000", "game.bare_physics/2000");

void DrawLevel(benchmark::State& state) {
    Game game({.graphics = true});
    Bench::OpenStressBoard(game, smallBoard);
    Engine::Camera::Main()->orthographicSize = 12;
    game.Step();
    auto& water = game.GetSystem<TheGame::Scripts::Fluid::FluidRenderSystem>();
    Graphics::Finish();
    for ([[maybe_unused]] auto iteration : state) {
        water.LateUpdate();
        game.App().Draw();
        Graphics::Finish();
    }
}

void DrawFourLayers(benchmark::State& state) {
    constexpr int layers = 4;
    const Testing::HeadlessEngine engine({.graphics = true});
    Engine::Bitmap picture(Engine::Screen::Width(), Engine::Screen::Height());
    std::ranges::fill(picture.pixels, Engine::Pixel::From({0.2F, 0.3F, 0.4F, 0.5F}));
    const Engine::Texture2D texture(std::move(picture));
    const auto draw = [&] {
        {
            Engine::Painter painter({});
            for (int i = 0; i < layers; ++i)
                painter.Draw(Engine::Quad{.rect = {-1, -1, 2, 2}, .texture = &texture});
        }
        Graphics::Finish();
    };
    draw();
    for ([[maybe_unused]] auto iteration : state) draw();
}

// By the clock, because the renderer works on threads of its own.
BENCHMARK(DrawLevel)->Name("render.level")->Iterations(framesDrawn)->UseRealTime();
BENCHMARK(DrawFourLayers)->Name("render.four_layers")->Iterations(framesDrawn)->UseRealTime();
const Bench::Ratio drawing("render_vs_four_layers", "render.level", "render.four_layers");

/// The most memory that the process has held, so it must be the first to run.
double PeakMemory() {
    Game game;
    Bench::OpenStressBoard(game, largeBoard);
    game.Step(framesPlayed);

    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell a process's peak memory");
}

/// The most in any frame.
double DrawCalls() {
    Game game({.graphics = true});
    Bench::OpenStressBoard(game, largeBoard);
    int most = 0;
    for (int frame = 0; frame < framesPlayed; ++frame) {
        game.Step();
        most = std::max(most, Graphics::DrawCallCount());
    }
    return most;
}

/// The most in any frame, drawing included, that ends with the entities it began with.
double QuietFrameAllocations() {
    using Quarn::QuarnEcsIntegration::TransformComp;
    Game game({.graphics = true});
    Bench::OpenStressBoard(game, smallBoard);
    game.Step(framesPlayed);  // the buffers for drawing grow to their working size
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < framesPlayed; ++frame) {
        const auto before = game.All<TransformComp>();
        const std::size_t count = Testing::AllocationsDuring([&] { game.Step(); });
        if (game.All<TransformComp>() == before) counts.push_back(count);
    }
    if (counts.empty()) throw std::runtime_error("no frame was quiet");
    return static_cast<double>(std::ranges::max(counts));
}

const Bench::Count memory("peak_memory_mb", PeakMemory);
const Bench::Count drawCalls("draw_calls", DrawCalls);
const Bench::Count allocations("quiet_frame_allocations", QuietFrameAllocations);

}  // namespace

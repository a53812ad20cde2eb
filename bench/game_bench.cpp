#include <ctime>
#include <fstream>
#include <map>

#include "boards.h"
#include "driver/full_flow.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/still_drawing.h"
#include "engine/render/texture2d.h"
#include "game/play/fluid/fluid_render_system.h"
#include "harness.h"
#include "physics_replay.h"
#include "support/allocations.h"

namespace {

using Testing::Game;
namespace Graphics = Engine::Graphics;

constexpr int smallBoard = 500;
constexpr int largeBoard = 2000;
/// A second and a half, in which every pipe pays once.
constexpr int framesPlayed = 90;
constexpr int framesDrawn = 100;

/// What the work adds to one of the system's clocks, in milliseconds.
template <class Work>
double TimeOf(clockid_t clock, Work&& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

std::unique_ptr<Bench::PhysicsReplay> RecordPhysics(int drops) {
    Game game;
    Bench::OpenStressBoard(game, drops);
    return std::make_unique<Bench::PhysicsReplay>(game, framesPlayed);
}

/// The two sides play the same frames in turns: short enough that both meet the same load on the
/// machine, and long enough that each has the caches to itself.
void FrameAgainstBarePhysics(benchmark::State& state, int drops) {
    constexpr int framesInATurn = 15;
    const auto replay = RecordPhysics(drops);
    Game game;
    Bench::OpenStressBoard(game, drops);

    double whole = 0;
    double bare = 0;
    while (state.KeepRunningBatch(framesInATurn)) {
        whole += TimeOf(CLOCK_THREAD_CPUTIME_ID, [&] { game.Step(framesInATurn); });
        bare += TimeOf(CLOCK_THREAD_CPUTIME_ID, [&] { replay->Play(framesInATurn); });
    }
    state.counters["frame_vs_bare_physics_" + std::to_string(drops)] = whole / bare;
    state.counters["frame_ms"] = whole / framesPlayed;
    state.counters["bare_ms"] = bare / framesPlayed;
    state.counters["drops_in_pipes"] = Bench::DropsInPipes(game);
}
BENCHMARK_CAPTURE(FrameAgainstBarePhysics, small, smallBoard)
    ->Name("frame_vs_bare_physics_500")
    ->Iterations(framesPlayed);
BENCHMARK_CAPTURE(FrameAgainstBarePhysics, large, largeBoard)
    ->Name("frame_vs_bare_physics_2000")
    ->Iterations(framesPlayed);

/// Four blended quads that each lay a texture over the whole screen.
class FourLayers {
public:
    void Draw() const {
        constexpr int layers = 4;
        Engine::Painter painter({});
        for (int i = 0; i < layers; ++i)
            painter.Draw(Engine::Quad{.rect = {-1, -1, 2, 2}, .texture = &texture});
    }

private:
    static Engine::Bitmap Veil() {
        Engine::Bitmap veil(Engine::Screen::Width(), Engine::Screen::Height());
        std::ranges::fill(veil.pixels, Engine::Pixel::From({0.2F, 0.3F, 0.4F, 0.5F}));
        return veil;
    }

    Engine::Texture2D texture{Veil()};
};

/// By the wall clock, because the renderer works on threads of its own. Each side draws one picture
/// again and again, so its quickest time is the one that the machine disturbed least.
void DrawingAgainstFourLayers(benchmark::State& state) {
    Game game({.graphics = true});
    Bench::OpenLastLevelInFullFlow(game);
    auto& water = game.GetSystem<TheGame::Scripts::Fluid::FluidRenderSystem>();
    const FourLayers fourLayers;

    const auto keepQuickest = [](double& quickest, const auto& draw) {
        quickest = std::min(quickest, TimeOf(CLOCK_MONOTONIC, [&] {
                                draw();
                                Graphics::Finish();
                            }));
    };
    double level = std::numeric_limits<double>::max();
    double layers = level;
    for ([[maybe_unused]] auto iteration : state) {
        keepQuickest(level, [&] {
            water.LateUpdate();
            game.App().Draw();
        });
        keepQuickest(layers, [&] { fourLayers.Draw(); });
    }
    state.counters["render_vs_four_layers"] = level / layers;
    state.counters["drops_in_pipes"] = Bench::DropsInPipes(game);
    state.counters["level_ms"] = level;
    state.counters["four_layers_ms"] = layers;
}
BENCHMARK(DrawingAgainstFourLayers)
    ->Name("render_vs_four_layers")
    ->Iterations(framesDrawn)
    ->UseRealTime();

/// The same drawing with the software renderer held to two threads, as on a small machine. The
/// renderer reads its number of threads once, when it starts, so this is measured by a run of this
/// program of its own.
void DrawingOnTwoThreadsAgainstFourLayers(benchmark::State& state) {
    const std::string measured = "render_vs_four_layers";
    std::map<std::string, double> figures;
    for ([[maybe_unused]] auto iteration : state) {
        figures = Bench::FiguresOfAnotherRun("LP_NUM_THREADS=2", "^" + measured + "/");
    }
    for (const auto& [figure, value] : figures) {
        if (figure == measured || figure.starts_with(measured + ".")) {
            state.counters[figure.substr(0, measured.size()) + "_two_threads" +
                           figure.substr(measured.size())] = value;
        }
    }
    if (!figures.contains(measured)) state.SkipWithError("the run on two threads gave no figure");
}
BENCHMARK(DrawingOnTwoThreadsAgainstFourLayers)
    ->Name("render_vs_four_layers_two_threads")
    ->Iterations(1)
    ->Repetitions(1)
    ->UseRealTime();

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
    for (int frame = 0; frame < 2 * framesPlayed; ++frame) {
        const auto before = game.All<TransformComp>();
        const std::size_t count = Testing::AllocationsDuring([&] { game.Step(); });
        if (game.All<TransformComp>() == before) counts.push_back(count);
    }
    if (counts.empty()) throw std::runtime_error("no frame was quiet");
    return static_cast<double>(std::ranges::max(counts));
}

/// The share of the picture that the camera's still layers draw again in an average frame of ten
/// seconds in full flow, in percent, on whichever of an early, a middle and the last level draws
/// the most: whether keeping them saves in play what it saves in the drawing figures, which draw
/// one picture again and again.
double StillPixelsRedrawn() {
    constexpr int framesWatched = 600;
    double worst = 0;
    for (const int levelNo : {3, 9, 15}) {
        Game game({.graphics = true});
        Testing::OpenInFullFlow(game, levelNo);
        double redrawn = 0;
        for (int frame = 0; frame < framesWatched; ++frame) {
            game.Step();
            redrawn += Engine::Camera::Main()->Still().RedrawnPixels();
        }
        const double picture =
            static_cast<double>(Engine::Screen::Width()) * Engine::Screen::Height();
        worst = std::max(worst, 100 * redrawn / (picture * framesWatched));
    }
    return worst;
}

const Bench::Count memory("peak_memory_mb", PeakMemory);
const Bench::Count drawCalls("draw_calls", DrawCalls);
const Bench::Count allocations("quiet_frame_allocations", QuietFrameAllocations);
const Bench::Count stillRedrawn("still_pixels_redrawn_percent", StillPixelsRedrawn);

}  // namespace

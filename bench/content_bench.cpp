/*
 * Times the loading of a scene and the stepping of one at rest, each at two sizes, so that the
 * ratios show how the cost grows with the number of instances. Both benchmarks build their scene
 * with OpenScene in an engine of their own.
 */
#include "engine/content/scene_loading.h"
#include "harness.h"
#include "support/headless_engine.h"

namespace {

using namespace Engine;

struct Marker : Behaviour {
    Ref<Transform> target;
    ENGINE_DESCRIBE(Marker, (Behaviour), target)
};

/// Opens a scene of instances of a three-object template, each with an override.
void OpenScene(Testing::HeadlessEngine& engine, int instances) {
    engine.Register<Marker>();
    engine.WriteContent(
        "piece.json",
        R"({"Marker": {"target": "A/B"}, "children": {"A": {"children": {"B": {}}}}})");
    std::string children;
    for (int i = 0; i < instances; ++i) {
        // The comma comes before each member but the first, because JSON allows none after the
        // last.
        children += (i == 0 ? "\"" : ",\"") + std::to_string(i) +
                    R"(": {"template": "piece.json", "overrides": {"A": {"position": [1, 2]}}})";
    }
    engine.LoadSceneText(R"({"children": {)" + children + "}}");
}

void LoadScene(benchmark::State& state) {
    Testing::HeadlessEngine engine;
    OpenScene(engine, static_cast<int>(state.range()));
    const std::string path = Scenes::CurrentPath();
    for ([[maybe_unused]] auto iteration : state) Scenes::Load(path);
}

void IdleFrame(benchmark::State& state) {
    Testing::HeadlessEngine engine;
    OpenScene(engine, static_cast<int>(state.range()));
    // These frames run before the counter is made, so what they allocate is left out.
    engine.Step(3);
    const Bench::AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) engine.Step();
}

BENCHMARK(LoadScene)->Name("content.load_scene")->Arg(30)->Arg(300);
// With ten times the instances, a purely linear cost gives 10, and any fixed cost pulls the ratio
// lower.
const Bench::Ratio loadGrowth("content.load_scene_300_vs_30", "content.load_scene/300",
                              "content.load_scene/30");

BENCHMARK(IdleFrame)->Name("frame.idle")->Arg(1)->Arg(1000);
const Bench::Ratio idleGrowth("frame.idle_1000_vs_1", "frame.idle/1000", "frame.idle/1");

}  // namespace

/*
 * Runs the prototype scenes and the particle solver behind one of them. The solver tests create
 * particles by hand, call Update once and compare densities, forces and grid keys with fixed
 * numbers. The scene tests load an example, play it with simulated time and touches, and then
 * inspect the objects, the log or the screen's pixels.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "engine/content/scene_loading.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/prototypes/border_test_mono.h"
#include "game/play/prototypes/test_mono.h"

namespace TheGame::Scripts::Prototypes {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::StartsWith;
using Testing::Game;

TEST(FluidSolver, TwoParticlesPushAndDragEachOther) {
    const Game game;
    FluidPhysicsEngine solver;
    solver.GAS_CONST = 100;
    solver.REST_DENS = 1;
    solver.VISCOSITY_CONST = 2;
    solver.CreateParticle({5.75F, 5, 0});  // either side of a cell's edge
    solver.CreateParticle({6.25F, 5, 0});
    solver.fluidParticles[1].velocity = {0, 3, 0};
    solver.Update();

    const FluidParticle& left = solver.fluidParticles[0];
    EXPECT_NEAR(left.density, 2.6438, 1e-3);
    // Pressure is GAS_CONST * (density - REST_DENS) = 100 * (2.6438 - 1) = 164.38. It pushes the
    // left particle towards negative x.
    EXPECT_NEAR(left.pressure, 164.38, 0.01);
    EXPECT_NEAR(left.force.x, -2694.9, 0.5);
    // The first term is the drag of the right particle, which moves up at 3; the second is
    // gravity, which far outweighs it.
    EXPECT_NEAR(left.force.y, 520.1 - 19620, 0.5);
    EXPECT_NEAR(left.velocity.x, -0.539, 1e-3);
    EXPECT_FLOAT_EQ(solver.fluidParticles[1].force.x, -left.force.x);
}

TEST(FluidSolver, AParticleOutsideTheGridHasNoNeighbours) {
    // The last point is far too large to become a cell index, so it must be rejected before any
    // such conversion.
    for (const Vector3& outside : {Vector3(5, 25, 0), Vector3(-9, 5, 0), Vector3(1e30F)}) {
        const Game game;
        FluidPhysicsEngine solver;
        solver.CreateParticle(outside);
        solver.CreateParticle(outside + 0.1F);
        solver.Update();
        // The other particle is at most a fraction of a unit away, yet it must add nothing, which
        // leaves the density at its tiny floor.
        EXPECT_EQ(solver.fluidParticles[0].density, 1e-6F);
    }
}

TEST(FluidSolver, ListsNearbyCellsInTheirOrder) {
    const Game game;
    const FluidPhysicsEngine solver;
    // The keys follow x + 10 * y + 100 * z, so cell (5, 5, 1) is 155. This form stays in one z
    // layer and lists the cell itself before the eight around it.
    EXPECT_THAT(solver.GetNearbyKeys({5, 5, 1}),
                ElementsAre(155, 154, 164, 165, 166, 156, 146, 145, 144));
    // Given a point too, the list keeps only the neighbours on the sides the point leans to. With
    // cells 2 wide, 11 / 2 = 5.5 leans to x + 1, 10.5 / 2 = 5.25 to y - 1 and 3.5 / 2 = 1.75 to z
    // + 1, which makes 2 * 2 * 2 = 8 keys.
    EXPECT_THAT(solver.GetNearbyKeys({5, 5, 1}, {11, 10.5F, 3.5F}),
                ElementsAre(155, 255, 145, 245, 156, 256, 146, 246));
}

TEST(FluidSolver, PouredParticlesSettleInTheTank) {
    Game game;
    Engine::Scenes::Load("scenes/examples/particle_solver.json");
    game.Press({100, 700});
    game.Glide({440, 600}, 8s);
    game.Release();
    game.Run(30s);

    const auto tank = Engine::FindBehaviour<TestMono>();
    const auto& particles = tank->fluidPhysics.fluidParticles;
    ASSERT_GT(particles.size(), 50U);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Vector3 pos = particles[i].pos;
        EXPECT_TRUE(pos.x >= 1 && pos.x <= 16 && pos.y >= 1 && pos.y < 8) << pos.x << " " << pos.y;
        // The solver's particles and the scene's objects are matched by index, so both lists must
        // keep the same order.
        EXPECT_EQ(tank->particles.at(i)->GetTransform()->Position(), pos);
    }
}

TEST(SimpleFluid, SpreadsAClumpUntilNoDropsTouch) {
    Game game;
    Engine::Scenes::Load("scenes/examples/simple_fluid.json");
    game.Run(5s);
    const auto drops = game.All<Fluid::FluidComp>();
    ASSERT_EQ(drops.size(), 16U);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_LT(Engine::Magnitude(Game::PositionOf(drops[i]) - Vector2(50)), 2);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Engine::Magnitude(Game::PositionOf(drops[i]) - Game::PositionOf(drops[j])),
                      0.5F);
        }
    }
}

TEST(MetaballTest, PoursBurstsOfFiftyWhileThePointerIsHeld) {
    Game game;
    Engine::Scenes::Load("scenes/examples/metaballs.json");
    // This names the function without calling it, so each blobs() below searches the scene anew.
    const auto blobs = Engine::FindBehaviours<Engine::CircleCollider2D>;
    game.Run(0.2s);
    EXPECT_TRUE(blobs().empty());
    game.Press({270, 600});
    ASSERT_TRUE(game.RunUntil([&] { return !blobs().empty(); }));
    // The run stops as soon as any blob exists, so finding all 50 shows that a burst arrives at
    // once.
    EXPECT_EQ(blobs().size(), 50U);
    for (const auto blob : blobs())
        EXPECT_FLOAT_EQ(blob->Radius(), blob->GetTransform()->LocalScale().x / 10);
}

TEST(MetaballTest, LookTheSameUpToTheEdgeOfAnImageThatHidesThem) {
    // Water falls down the screen's left edge, past the bar's round corner and into the rows that
    // the bar hides, 33 pixels below its top.
    const auto poured = [](const std::string& hides) {
        Game game({.graphics = true});
        // The bar spans the full width and reaches from -80 to -80 + 660 = 580 in canvas units.
        // The two runs differ only in the value put in for hidesWorld.
        game.LoadSceneText(R"({"template": "scenes/examples/metaballs.json", "children": {"Cover": {
            "rect": {}, "Canvas": {}, "children": {"Bar": {"rect": {"anchorMin": 0, "anchorMax": [1, 0],
                "pivot": [0.5, 0], "anchoredPosition": [0, -80], "sizeDelta": [0, 660]},
                "Image": {"sprite": "art/ui/rounded.svg", "hidesWorld": )" +
                           hides + "}}}}}}");
        game.Press({12, 600});
        game.Run(1.5s);
        return Engine::Graphics::CaptureScreen();
    };
    const Engine::Bitmap shown = poured("false");
    const Engine::Bitmap hidden = poured("true");
    // The match is exact, so it relies on both runs simulating the water identically.
    EXPECT_TRUE(shown.pixels == hidden.pixels);
}

TEST(RigidbodyBenchmark, AveragesTenRunsOfEachRadiusAndThenStops) {
    Game game;
    game.LoadSceneText(R"({"template": "scenes/examples/rigidbody_benchmark.json", "overrides": {
        "Benchmark": {"RigidbodyTestMono": {"targetRadius": [0.25, 0.5], "totalCount": 10,
            "startTimer": {"duration": 0.05}, "endWaitTimer": {"duration": 0.05}}}}})");
    game.Run(10s);

    auto lines = game.Log().Texts(Engine::LogLevel::Info);
    // Each of the two radii logs ten runs and one average, 2 * (10 + 1) = 22 lines, with the
    // averages at indices 10 and 21. A benchmark that went on would log more.
    ASSERT_EQ(lines.size(), 22U);
    EXPECT_THAT(lines[10], testing::ContainsRegex("^Radius: 0.25 Average MS: [0-9]"));
    EXPECT_THAT(lines[21], StartsWith("Radius: 0.5 "));
    const auto balls = Engine::FindBehaviours<Engine::CircleCollider2D>();
    ASSERT_EQ(balls.size(), 10U);
    EXPECT_EQ(balls[0]->Radius(), 0.5F);
}

TEST(BorderTest, ItsSceneCarriesTheLine) {
    const Game game;
    Engine::Scenes::Load("scenes/examples/border.json");
    EXPECT_TRUE(Engine::FindBehaviour<BorderTestMono>()->lineRendererPrefab);
}

}  // namespace
}  // namespace TheGame::Scripts::Prototypes

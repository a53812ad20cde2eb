#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/test_board.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/common/level/game_shared_data.h"
#include "game/play/map/world_states_comp.h"

namespace TheGame::Scripts::WorldMap {
namespace {

using namespace std::chrono_literals;
using Testing::Game;

constexpr Vector2 underWayCentre{-3.5F, 3};
constexpr Vector2 finishedCentre{3.5F, 3};
constexpr float halfSide = 1.5F;  // of the square looked at, clear of the shore

bool Near(Engine::Pixel pixel, int r, int g, int b) {
    constexpr int tolerance = 14;
    return std::abs(pixel.r - r) < tolerance && std::abs(pixel.g - g) < tolerance &&
           std::abs(pixel.b - b) < tolerance;
}
bool IsSand(Engine::Pixel pixel) {
    return Near(pixel, 0xec, 0xd5, 0xa0);
}
bool IsGreen(Engine::Pixel pixel) {
    return Near(pixel, 0x7c, 0xcf, 0x6a);
}
/// The petals of the flowers: white or pink.
bool IsPetal(Engine::Pixel pixel) {
    return pixel.r > 245 && pixel.g > 170 && pixel.b > 195;
}

/// Two square fields side by side, out of reach of the board's water, which the test waters by
/// hand: one to half its target, the other to the whole of it.
class RegionLook : public testing::Test {
protected:
    RegionLook() {
        Testing::TestBoard{
            .pipes = {{"tap", {0, -9}}},
            .regionCentre = underWayCentre,
            .moreObjects =
                R"("Finished": {"template": "templates/region.json", "position": [3.5, 3, 0],)"
                R"( "RegionShape": {"outline": [[-2, -2], [2, -2], [2, 2], [-2, 2]]},)"
                R"( "WorldStatesSerialized": {"component": {"targetFluidFromArea": 10}}},)"}
            .OpenIn(game);
        for (const Entity region : game.All<WorldStatesComp>()) {
            const bool finished = Game::PositionOf(region).x > 0;
            (finished ? finished_ : underWay) = region;
        }
    }

    /// Runs a frame with each field given its share of its target.
    void Water(float underWayShare, float finishedShare) {
        const auto give = [](Entity region, float share) {
            auto& state = region.GetComponent<WorldStatesComp>();
            state.totalFluidThisFrame = static_cast<int>(share * state.targetFluidFromArea);
        };
        give(underWay, underWayShare);
        give(finished_, finishedShare);
        game.Step();
    }

    /// The share of a field's pixels, in a band of its height from `low` to `high`, that pass.
    template <class Test>
    float ShareOf(Vector2 centre, float low, float high, Test test) const {
        const Engine::Bitmap picture = Engine::Graphics::CaptureScreen();
        const Vector2 from = game.OnScreen(centre + Vector2(-halfSide, (2 * low - 1) * halfSide));
        const Vector2 to = game.OnScreen(centre + Vector2(halfSide, (2 * high - 1) * halfSide));
        int passed = 0;
        int all = 0;
        for (int y = static_cast<int>(std::min(from.y, to.y));
             y < static_cast<int>(std::max(from.y, to.y)); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                passed += test(picture.At(x, y)) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(passed) / static_cast<float>(all);
    }

    Game game{{.graphics = true}};
    Entity underWay;
    Entity finished_;
};

TEST_F(RegionLook, AFieldUnderWayShowsTheShareMissingAndOnlyAFinishedOneIsGreenAndInFlower) {
    for (int frame = 0; frame < 300; ++frame) Water(0.5F, 1);
    game.App().Draw();
    ASSERT_FALSE(underWay.HasTag<StateCompleteTag>());
    ASSERT_TRUE(finished_.HasTag<StateCompleteTag>());
    if (const char* folder = std::getenv("RILLWORKS_PICTURES"))
        game.SavePicture(std::string(folder) + "/fields.png");

    // The watered share rises from the bottom of a field under way; above it lies sand.
    EXPECT_GT(ShareOf(underWayCentre, 0.85F, 1, IsSand), 0.5F);
    EXPECT_LT(ShareOf(underWayCentre, 0, 0.3F, IsSand), 0.1F);
    EXPECT_LT(ShareOf(underWayCentre, 0, 1, IsGreen), 0.05F);
    EXPECT_EQ(ShareOf(underWayCentre, 0, 1, IsPetal), 0);

    EXPECT_GT(ShareOf(finishedCentre, 0, 1, IsGreen), 0.5F);
    EXPECT_GT(ShareOf(finishedCentre, 0, 1, IsPetal), 0.002F);

    // What others read of a field is its colour, which blends by the fill alone.
    const QuarnGame::ColorData& colors =
        *Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->colorData;
    for (const Entity region : {underWay, finished_}) {
        const auto& state = region.GetComponent<WorldStatesComp>();
        const Color expected =
            Engine::Lerp(colors.emptyColor, colors.filledColor, Engine::Clamp01(state.colorT));
        const Color shown = state.material->MainColor();
        EXPECT_NEAR(shown.r, expected.r, 1e-5F);
        EXPECT_NEAR(shown.g, expected.g, 1e-5F);
        EXPECT_NEAR(shown.b, expected.b, 1e-5F);
        EXPECT_NEAR(shown.a, expected.a, 1e-5F);
    }
}

TEST_F(RegionLook, AFieldFlashesAsItCompletes) {
    // Sand and grass have nearly the same green, and no mixture of them is lighter than sand.
    const auto greenOfFinished = [&] {
        float green = 0;
        float count = 0;
        ShareOf(finishedCentre, 0, 1, [&](Engine::Pixel pixel) {
            green += static_cast<float>(pixel.g);
            ++count;
            return true;
        });
        return green / count;
    };
    for (int frame = 0; frame < 120; ++frame) Water(0.5F, 0.5F);
    for (int frame = 0; frame < 300 && !finished_.HasTag<StateCompleteTag>(); ++frame)
        Water(0.5F, 1);
    ASSERT_TRUE(finished_.HasTag<StateCompleteTag>());

    float lightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Water(0.5F, 1);
        lightest = std::max(lightest, greenOfFinished());
    }
    for (int frame = 0; frame < 60; ++frame) Water(0.5F, 1);
    EXPECT_GT(lightest, greenOfFinished() + 8);
    EXPECT_GT(lightest, 0xd5 + 4);
}

}  // namespace
}  // namespace TheGame::Scripts::WorldMap

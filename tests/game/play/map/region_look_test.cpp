#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "driver/test_board.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/still_drawing.h"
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
        FindFields();
    }

    void FindFields() {
        for (const Entity region : game.All<WorldStatesComp>()) {
            const bool finished = Game::PositionOf(region).x > 0;
            (finished ? finished_ : underWay) = region;
        }
    }

    /// Runs a frame with each field given its share of its target. Drops come whole, so a share
    /// that is not a whole number of them comes over the frames as it adds up.
    void Water(float underWayShare, float finishedShare) {
        const auto give = [](Entity region, float share, float& owed) {
            auto& state = region.GetComponent<WorldStatesComp>();
            owed += share * state.targetFluidFromArea;
            state.totalFluidThisFrame = static_cast<int>(owed);
            owed -= static_cast<float>(state.totalFluidThisFrame);
        };
        give(underWay, underWayShare, underWayOwed);
        give(finished_, finishedShare, finishedOwed);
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

    /// The average of one channel over such a band.
    float MeanOf(Vector2 centre, float low, float high,
                 std::uint8_t Engine::Pixel::*channel) const {
        float sum = 0;
        float count = 0;
        ShareOf(centre, low, high, [&](Engine::Pixel pixel) {
            sum += static_cast<float>(pixel.*channel);
            ++count;
            return true;
        });
        return sum / count;
    }

    Game game{{.graphics = true}};
    Entity underWay;
    Entity finished_;
    float underWayOwed = 0;
    float finishedOwed = 0;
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

    // What others read of a field is its colour, which blends by the fill alone, complete or not.
    // It follows in the share's steps, a little behind, which keeps it within a level of a channel.
    const QuarnGame::ColorData& colors =
        *Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->colorData;
    for (const Entity region : {underWay, finished_}) {
        const auto& state = region.GetComponent<WorldStatesComp>();
        const Color expected =
            Engine::Lerp(colors.emptyColor, colors.filledColor, Engine::Clamp01(state.colorT));
        const Color shown = state.material->MainColor();
        EXPECT_NEAR(shown.r, expected.r, 1.0F / 255) << state.colorT;
        EXPECT_NEAR(shown.g, expected.g, 1.0F / 255) << state.colorT;
        EXPECT_NEAR(shown.b, expected.b, 1.0F / 255) << state.colorT;
        EXPECT_NEAR(shown.a, expected.a, 1.0F / 255) << state.colorT;
    }
}

TEST_F(RegionLook, AFieldUnderWayShowsItsWateredShareInTheBlendOfItsFill) {
    const QuarnGame::ColorData& colors =
        *Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->colorData;
    float redOfLess = 0;
    for (const float fill : {0.25F, 0.6F}) {
        for (int frame = 0; frame < 300; ++frame) Water(fill, 0);
        ASSERT_FALSE(underWay.HasTag<StateCompleteTag>()) << fill;
        const float colorT = underWay.GetComponent<WorldStatesComp>().colorT;
        const Color expected =
            Engine::Lerp(colors.emptyColor, colors.filledColor, Engine::Clamp01(colorT));
        const Color main = underWay.GetComponent<WorldStatesComp>().material->MainColor();
        EXPECT_NEAR(main.r, expected.r, 1.0F / 255) << fill;
        EXPECT_NEAR(main.g, expected.g, 1.0F / 255) << fill;
        EXPECT_NEAR(main.b, expected.b, 1.0F / 255) << fill;
        const Engine::Pixel blend = Engine::Pixel::From(expected);
        const auto isBlend = [&](Engine::Pixel pixel) {
            return Near(pixel, blend.r, blend.g, blend.b);
        };

        // Between the hatches the bottom of the field is that blend, and it greens as it fills.
        EXPECT_GT(ShareOf(underWayCentre, 0, 0.12F, isBlend), 0.4F) << fill;
        const float red = MeanOf(underWayCentre, 0, 0.12F, &Engine::Pixel::r);
        if (redOfLess > 0) {
            EXPECT_LT(red, redOfLess - 20);
        }
        redOfLess = red;
    }
}

TEST_F(RegionLook, AFieldIsDrawnAgainOnlyWhenItsShareOrColourChanges) {
    // Drops are counted finely enough for the fills to sway by less than a pixel of the ground.
    for (const Entity region : {underWay, finished_})
        region.GetComponent<WorldStatesComp>().targetFluidFromArea = 160;
    const auto shown = [&] {
        const auto& state = underWay.GetComponent<WorldStatesComp>();
        return state.material->GetFloat(Engine::Property("_Share"));
    };
    const auto colourOf = [](Entity region) {
        return region.GetComponent<WorldStatesComp>().material->MainColor();
    };
    const auto fill = [](Entity region) { return region.GetComponent<WorldStatesComp>().colorT; };
    const auto redrawn = [] { return Engine::Camera::Main()->Still().RedrawnPixels(); };

    // One field rises toward half its target, the other is complete and past its flash; both fills
    // still creep, mostly by less than a step of what is shown.
    for (int frame = 0; frame < 180; ++frame) Water(0.5F, 1);
    ASSERT_TRUE(finished_.HasTag<StateCompleteTag>());
    int framesAlike = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float shareBefore = shown();
        const Color colourBefore = colourOf(finished_);
        const float underWayBefore = fill(underWay);
        const float finishedBefore = fill(finished_);
        Water(0.5F, 1);
        ASSERT_NE(fill(underWay), underWayBefore);
        ASSERT_NE(fill(finished_), finishedBefore);
        if (shown() != shareBefore || colourOf(finished_) != colourBefore) continue;
        ++framesAlike;
        EXPECT_EQ(redrawn(), 0) << frame;
    }
    EXPECT_GT(framesAlike, 60);

    // A steady stream sways the fill to and fro, here by more than a step of what is shown: the
    // ground of the field under way does not follow it, nor does the complete field's colour.
    for (int frame = 0; frame < 360; ++frame) Water(0.5F, 0.9F);
    const auto sway = [&](int frame) {
        const bool low = (frame / 30) % 2 == 0;
        Water(low ? 0.495F : 0.505F, low ? 0.8925F : 0.9075F);
    };
    for (int frame = 0; frame < 60; ++frame) sway(frame);
    const Color colour = colourOf(finished_);
    float lowest[2] = {1, 1};
    float highest[2] = {0, 0};
    for (int frame = 0; frame < 120; ++frame) {
        sway(frame);
        for (const int field : {0, 1}) {
            const float now = fill(field == 0 ? underWay : finished_);
            lowest[field] = std::min(lowest[field], now);
            highest[field] = std::max(highest[field], now);
        }
        EXPECT_EQ(redrawn(), 0) << frame;
        // Drawn, the colour is rounded to a level of each channel, which may hide a change.
        EXPECT_TRUE(colourOf(finished_) == colour) << frame;
    }
    ASSERT_TRUE(finished_.HasTag<StateCompleteTag>());
    EXPECT_GT(highest[0] - lowest[0], 0.0018F);
    EXPECT_GT(highest[1] - lowest[1], 1.0F / 512);

    // A rise is shown.
    const float shareBefore = shown();
    for (int frame = 0; frame < 120; ++frame) Water(0.6F, 1);
    EXPECT_GT(shown(), shareBefore + 0.1F);
}

TEST_F(RegionLook, AFieldFlashesEachTimeItCompletesAndAfreshInALevelOpenedAgain) {
    // Sand and grass have nearly the same green, and no mixture of them is lighter than sand.
    const auto greenOfFinished = [&] { return MeanOf(finishedCentre, 0, 1, &Engine::Pixel::g); };
    const auto expectAFlash = [&](const char* when) {
        for (int frame = 0; frame < 300 && !finished_.HasTag<StateCompleteTag>(); ++frame)
            Water(0.5F, 1);
        ASSERT_TRUE(finished_.HasTag<StateCompleteTag>()) << when;
        float lightest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Water(0.5F, 1);
            lightest = std::max(lightest, greenOfFinished());
        }
        for (int frame = 0; frame < 60; ++frame) Water(0.5F, 1);
        EXPECT_GT(lightest, greenOfFinished() + 8) << when;
        EXPECT_GT(lightest, 0xd5 + 4) << when;
    };

    for (int frame = 0; frame < 120; ++frame) Water(0.5F, 0.5F);
    expectAFlash("as it first completes");

    for (int frame = 0; frame < 600 && finished_.HasTag<StateCompleteTag>(); ++frame)
        Water(0.5F, 0);
    ASSERT_FALSE(finished_.HasTag<StateCompleteTag>());
    expectAFlash("once dried out and watered again");

    game.Open(2);
    FindFields();
    underWayOwed = finishedOwed = 0;
    expectAFlash("in the level opened again");
}

}  // namespace
}  // namespace TheGame::Scripts::WorldMap

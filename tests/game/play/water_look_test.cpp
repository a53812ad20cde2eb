#include <gtest/gtest.h>

#include "driver/full_flow.h"
#include "driver/route.h"
#include "driver/test_board.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/plugins/metaball/meta_ball_canvas_mono.h"

namespace TheGame::Scripts {
namespace {

using namespace std::chrono_literals;

/// Deep blue, or the pale blue of a bubble; never sand, grass or glass.
bool IsWater(Engine::Pixel pixel) {
    return pixel.b > 230 && pixel.r < 200;
}

TEST(WaterLook, TheStreamBelowAPipeHasNoGapAndStaysNarrow) {
    Testing::Game game({.graphics = true});
    game.Open(0);
    game.Run(2s);
    const Vector2 outlet = game.PositionOf(game.Pipes().at(1)) + Vector2(0, -1.6F);
    const glm::ivec2 top(game.OnScreen(outlet));
    const glm::ivec2 farBeside(game.OnScreen(outlet + Vector2(0.6F, -6)));

    // Drops leave in uneven pairs, in a pattern that repeats within these frames.
    for (int frame = 0; frame < 12; ++frame) {
        game.Step();
        const Engine::Bitmap picture = Engine::Graphics::CaptureScreen();
        for (int y = top.y; y > farBeside.y; --y) {
            ASSERT_TRUE(IsWater(picture.At(top.x, y))) << "frame " << frame << ", row " << y;
            ASSERT_FALSE(IsWater(picture.At(farBeside.x, y))) << "frame " << frame << ", row " << y;
        }
    }
}

/// The deep blue of water, which the sea of a test board is not.
bool IsDeepWater(Engine::Pixel pixel) {
    return pixel.b > 200 && pixel.r < 120;
}

// Water that misses a pipe's openings goes on behind it, and neither pools on it nor splashes.
TEST(WaterLook, AStreamFallsPastAPipeLaidAcrossItInOnePiece) {
    Testing::Game game({.graphics = true});
    Testing::TestBoard{.cards = {"straight_horizontal"}}.OpenIn(game);
    game.Run(2s);
    const Vector2 across(-3, 0);
    game.Buy(0, across);
    game.Run(2s);
    const Engine::Bitmap picture = Engine::Graphics::CaptureScreen();
    const glm::ivec2 below(game.OnScreen(across + Vector2(0, -0.8F)));
    const glm::ivec2 farBelow(game.OnScreen(across + Vector2(0, -5)));
    const glm::ivec2 above(game.OnScreen(across + Vector2(1.2F, 0.9F)));
    // A row holds the stream where any pixel near its middle is water, for bubbles are paler.
    const int halfWidth = 8;
    for (int y = below.y; y > farBelow.y; --y) {
        bool water = false;
        for (int x = below.x - halfWidth; x <= below.x + halfWidth; ++x) {
            water = water || IsDeepWater(picture.At(x, y));
        }
        ASSERT_TRUE(water) << "row " << y;
    }
    EXPECT_FALSE(IsDeepWater(picture.At(above.x, above.y)));
}

// Where water leaves a pipe upward it is free, and looks it: the drops still in the pipe must not
// show in the open beyond the collar as a square-edged block. Played as in the player's window,
// letterboxed, on a level where water climbs a straight, half built, so that nothing stands on that
// opening.
TEST(WaterLook, WaterInAPipeShowsNothingBeyondTheOpeningThatItLeavesUpward) {
    Testing::Game game({.graphics = true});
    game.Host().SetWindowSize(800, 1100);
    // The tap and the route up to the first straight that the water climbs.
    constexpr std::size_t piecesLaid = 8;
    Testing::OpenInFullFlow(game, 10, Testing::Winning::Never, piecesLaid);
    const Vector2 opening =
        Testing::PiecesOf(Testing::SolutionOf("level_10").front()).at(piecesLaid - 1).position +
        Vector2(0, 1.5F);
    // Without the free water, whatever water colour is left there was drawn by the pipe.
    Engine::FindBehaviour<QuarnPlugins::MetaBalls::MetaBallCanvasMono>()
        ->renderCamera->cullingMask = {};
    // Above the collar's rim, across the channel, up to where the glass's faint line ends.
    const glm::ivec2 low(game.OnScreen(opening + Vector2(-0.25F, 0.1F)));
    const glm::ivec2 high(game.OnScreen(opening + Vector2(0.25F, 0.62F)));
    ASSERT_GE(low.x, 0);
    ASSERT_LT(high.y, Engine::Screen::Height());

    // Half a second, frame by frame: drops reach the top of the pipe many times in it.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        const Engine::Bitmap picture = Engine::Graphics::CaptureScreen();
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                ASSERT_FALSE(IsDeepWater(picture.At(x, y)))
                    << "frame " << frame << ", " << (y - low.y) << " pixels above the collar";
            }
        }
    }
}

}  // namespace
}  // namespace TheGame::Scripts

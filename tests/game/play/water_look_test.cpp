#include <gtest/gtest.h>

#include "driver/game.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"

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

}  // namespace
}  // namespace TheGame::Scripts

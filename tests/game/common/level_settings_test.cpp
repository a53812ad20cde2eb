/*
 * Draws the gizmo of a spawned level settings object and checks where its lines start.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/authoring.h"
#include "support/points.h"

namespace QuarnGame {
namespace {

TEST(LevelSettings, TheBordersGizmoLiesOnTheBoard) {
    Testing::Game game;
    Engine::Authoring::DrawGizmos(game.Spawn(R"({"LevelSettingsMono": {"levelSettings":
        {"useGameBorder": true, "gameBorderPos": [1, 2], "gameBorderSize": [4, 6]}}})"));
    std::vector<Vector3> corners;
    for (const auto& line : Engine::DebugLines::All()) corners.push_back(line.start);
    // The position is the centre: x runs from 1 - 2 to 1 + 2 and y from 2 - 3 to 2 + 3, with one
    // line starting at each corner.
    EXPECT_THAT(corners, Testing::AreAt<Vector3>({{-1, -1, 0}, {3, -1, 0}, {3, 5, 0}, {-1, 5, 0}}));
}

}  // namespace
}  // namespace QuarnGame

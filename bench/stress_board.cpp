/*
 * Builds a board with room for a given number of drops, lets it fill, and counts the drops in its
 * pipes. Layout gathers pipes in a list and the other objects as JSON text. OpenStressBoard sets
 * columns side by side around the origin, opens the result in the game and runs it for a fixed
 * time.
 */
#include "stress_board.h"

#include <sstream>

#include "driver/test_board.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"

namespace Bench {
namespace {

using Engine::Vector2;

constexpr float cell = 3;
constexpr int dropsInAColumn = 87;
constexpr int bendsInAColumn = 3;
constexpr Testing::Seconds timeToFill(7);

/// One bend of a column, in cells from its top left: out to the right, down and back.
const Testing::PlacedPipe bend[] = {{"straight_vertical", {0, 0}}, {"elbow_up_right", {0, -1}},
                                    {"elbow_down_left", {1, -1}},  {"straight_vertical", {1, -2}},
                                    {"elbow_up_left", {1, -3}},    {"elbow_down_right", {0, -3}}};
const Vector2 bendSize(2 * cell, 4 * cell);

/// Lays out a board, column by column.
class Layout {
public:
    void AddColumn(const Vector2& top) {
        board.pipes.push_back({"tap", top + Vector2(0, cell)});
        Vector2 at = top;
        // A bend is 6 wide and 12 high. From a top of 18 the bends start at 18, 6 and -6, and the
        // loop leaves `at` at -18 for the last pipe.
        for (int i = 0; i < bendsInAColumn; ++i, at.y -= bendSize.y) {
            for (const auto& [kind, place] : bend) board.pipes.push_back({kind, at + place * cell});
            AddRegion(at + Vector2(-cell, cell) / 2.0F);
        }
        board.pipes.push_back({"straight_vertical", at});
        Begin("bog", {at.x, at.y - 2 * cell, 0}) << "}, ";
    }

    Testing::TestBoard Finish(const Vector2& size) {
        board.borderSize = size;
        board.moreObjects = objects.str();
        return board;
    }

private:
    void AddRegion(const Vector2& topLeft) {
        constexpr float depth = 2;
        const float width = bendSize.x;
        const float height = bendSize.y;
        Begin("region", {topLeft, depth})
            << R"(, "RegionShape": {"outline": [[0, 0], [)" << width << ", 0], [" << width << ", "
            << -height << "], [0, " << -height << "]]}"
            << R"(, "WorldStatesSerialized": {"component": {"targetFluidFromArea": )"
            << width * height << "}}}, ";
    }

    // Leaves the entry's brace open for the caller to add fields and close. One counter serves all
    // kinds, which keeps the keys unique: the first column gives region1 to region3, then bog4.
    std::ostream& Begin(const char* kind, const Engine::Vector3& at) {
        return objects << '"' << kind << ++count << R"(": {"template": "templates/)" << kind
                       << R"(.json", "position": [)" << at.x << ", " << at.y << ", " << at.z << "]";
    }

    Testing::TestBoard board{.pipes = {}};
    std::ostringstream objects;
    int count = 0;
};

}  // namespace

void OpenStressBoard(Testing::Game& game, int drops) {
    // Rounds up: 87 drops need one column, 88 need two.
    const int columns = (drops + dropsInAColumn - 1) / dropsInAColumn;
    const Vector2 size = bendSize * Vector2(columns, bendsInAColumn);
    Layout layout;
    for (int column = 0; column < columns; ++column) {
        layout.AddColumn({bendSize.x * static_cast<float>(column) - size.x / 2, size.y / 2});
    }
    const Vector2 withMargin = size + 2.0F * bendSize;
    // Seeded before the board opens, so that its random draws begin alike in every run.
    Engine::Random::Seed(1);
    layout.Finish(withMargin).OpenIn(game);

    // Unseen, because drawing would take most of the time.
    const auto camera = Engine::Camera::Main();
    const Engine::LayerMask shown = std::exchange(camera->cullingMask, {});
    game.Run(timeToFill);
    camera->cullingMask = shown;
    // Takes half the height, or more where the view is too narrow for the width. Two columns with
    // their margin measure 24 by 60, which gives 30 unless the aspect is below 0.4.
    camera->orthographicSize = std::max(withMargin.y, withMargin.x / camera->Aspect()) / 2;
    game.Step();
}

int DropsInPipes(const Testing::Game& game) {
    using TheGame::Scripts::Pipe::FluidFlowInPipeComp;
    // Having the component is not enough, as its flag may be false.
    return static_cast<int>(std::ranges::count_if(game.All<FluidFlowInPipeComp>(), [](auto drop) {
        return drop.template GetComponent<FluidFlowInPipeComp>().inPipe;
    }));
}

}  // namespace Bench

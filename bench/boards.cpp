/*
 * Builds the boards that the game benchmarks play and hands them to the test driver.
 * OpenStressBoard turns a number of drops into columns, and AddColumn lays the pipes and writes
 * the matching regions and bog as scene text. That text goes into the board before it opens, and
 * the camera is fitted once the pipes have had time to fill.
 */
#include "boards.h"

#include <sstream>

#include "driver/full_flow.h"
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

/// One bend of a column, in cells from its top left: out to the right, down and back.
const Testing::PlacedPipe bend[] = {{"straight_vertical", {0, 0}}, {"elbow_up_right", {0, -1}},
                                    {"elbow_down_left", {1, -1}},  {"straight_vertical", {1, -2}},
                                    {"elbow_up_left", {1, -3}},    {"elbow_down_right", {0, -3}}};
const Vector2 bendSize(2 * cell, 4 * cell);

std::ostream& operator<<(std::ostream& json, const Vector2& point) {
    return json << '[' << point.x << ", " << point.y << ']';
}

/// Members of a scene's "children", each followed by a comma.
class Objects {
public:
    void Add(const std::string& templateName, const Vector2& position) {
        Begin(templateName) << R"("position": )" << position << "}, ";
    }

    void AddRegion(const Vector2& topLeft, const Vector2& size) {
        const Vector2 right(size.x, 0);
        const Vector2 down(0, -size.y);
        Begin("region") << R"("RegionShape": {"outline": [)" << topLeft << ", " << topLeft + right
                        << ", " << topLeft + right + down << ", " << topLeft + down
                        << R"(]}, "WorldStatesSerialized": {"component": {"targetFluidFromArea": )"
                        << size.x * size.y << "}}}, ";
    }

    std::string Text() const { return json.str(); }

private:
    // The running number keeps the keys apart, as members of one JSON object need different names.
    std::ostream& Begin(const std::string& templateName) {
        return json << "\"Object" << ++count << R"(": {"template": "templates/)" << templateName
                    << R"(.json", )";
    }

    std::ostringstream json;
    int count = 0;
};

// Works downwards from the top left cell: `at` is a copy that drops by one bend each time, so
// after the loop it marks the cell below the last bend, where the closing pipe goes.
void AddColumn(std::vector<Testing::PlacedPipe>& pipes, Objects& ground, Vector2 at) {
    pipes.push_back({"tap", at + Vector2(0, cell)});
    for (int i = 0; i < bendsInAColumn; ++i, at.y -= bendSize.y) {
        for (const auto& [kind, place] : bend) pipes.push_back({kind, at + place * cell});
        // Pipes are placed by their centres, so the region starts half a cell up and to the left.
        // It is 6 by 12 and covers the two by four cells of the bend.
        ground.AddRegion(at + Vector2(-cell, cell) / 2.0F, bendSize);
    }
    pipes.push_back({"straight_vertical", at});
    ground.Add("bog", at - Vector2(0, 2 * cell));
}

}  // namespace

void OpenStressBoard(Testing::Game& game, int drops) {
    constexpr Testing::Seconds timeToFill(7);
    // Rounds up, so that a part of a column becomes a whole one: 500 drops give 586 / 87 = 6
    // columns, and 2000 give 23.
    const int columns = (drops + dropsInAColumn - 1) / dropsInAColumn;
    // Six columns of three bends measure 6 * 6 = 36 across and 3 * 12 = 36 down.
    const Vector2 size = bendSize * Vector2(columns, bendsInAColumn);
    Testing::TestBoard board{.pipes = {}, .borderSize = size + 2.0F * bendSize};
    Objects ground;
    for (int column = 0; column < columns; ++column) {
        AddColumn(board.pipes, ground,
                  {bendSize.x * static_cast<float>(column) - size.x / 2, size.y / 2});
    }
    board.moreObjects = ground.Text();
    // Seeded before the board opens, so that the fill draws the same random numbers each time.
    Engine::Random::Seed(1);
    board.OpenIn(game);
    Testing::RunUnseen(game, timeToFill);

    const auto camera = Engine::Camera::Main();
    // The size is half the height of the view, so the width is first turned into the height that
    // would show it. A border of 48 by 60 at an aspect of 2 gives max(60, 24) / 2 = 30.
    camera->orthographicSize =
        std::max(board.borderSize.y, board.borderSize.x / camera->Aspect()) / 2;
    game.Step();
}

void OpenLastLevelInFullFlow(Testing::Game& game) {
    constexpr int levelNo = 15;
    Testing::OpenInFullFlow(game, levelNo);
}

int DropsInPipes(const Testing::Game& game) {
    using TheGame::Scripts::Pipe::FluidFlowInPipeComp;
    return static_cast<int>(std::ranges::count_if(game.All<FluidFlowInPipeComp>(), [](auto drop) {
        return drop.template GetComponent<FluidFlowInPipeComp>().inPipe;
    }));
}

}  // namespace Bench

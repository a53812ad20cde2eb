/*
 * Writes a solved level as scene data, opens it in the game and runs it long enough for the water
 * to spread. `OpenInFullFlow` takes the solution's route, has `PipesOf` turn its pieces into JSON
 * children, and points the level list at that one scene. Both files must be written before the
 * level is opened. The camera then moves to the fullest part of the route, and `RunUnseen` plays
 * on with the main camera's layers masked out.
 */
#include "driver/full_flow.h"

#include <algorithm>
#include <cstdio>

#include "driver/route.h"
#include "engine/render/camera.h"
#include "game/play/camera/render_canvas_holder_comp.h"

namespace Testing {
namespace {

/// The place of the piece from which the camera sees the most pieces.
Vector2 BusiestView(const std::vector<Piece>& pieces) {
    // A piece counts as seen when its centre is strictly closer than this on both axes.
    const Vector2 reach = Engine::Camera::Main()->HalfExtentsAt(0);
    const auto seenFrom = [&](const Piece& centre) {
        return std::ranges::count_if(pieces, [&](const Piece& piece) {
            return glm::all(glm::lessThan(glm::abs(piece.position - centre.position), reach));
        });
    };
    // Every piece is tried as the centre, and on a tie the first in route order wins. The list
    // must not be empty.
    return std::ranges::max(pieces, {}, seenFrom).position;
}

// Level 7 gives `level_07`.
std::string FileOf(int levelNo) {
    char name[16];
    std::snprintf(name, sizeof name, "level_%02d", levelNo);
    return name;
}

/// Members of a scene's "children", each followed by a comma.
std::string PipesOf(const std::vector<Piece>& pieces) {
    // The first two pieces are the tap and the collector, which the level's own scene already
    // holds.
    constexpr int piecesGiven = 2;
    std::string json;
    int count = 0;
    if (std::ssize(pieces) <= piecesGiven) return json;
    for (auto piece = pieces.begin() + piecesGiven; piece != pieces.end(); ++piece) {
        // A route lists a crossing each time it passes.
        if (std::ranges::find(pieces, piece->position, &Piece::position) != piece) continue;
        // The count rises only for pieces that are written, so the names run on without gaps.
        json += "\"Object" + std::to_string(++count) + R"(": {"template": "templates/pipes/)" +
                piece->name + R"(.json", "position": [)" + std::to_string(piece->position.x) +
                ", " + std::to_string(piece->position.y) + "]}, ";
    }
    return json;
}

}  // namespace

void OpenInFullFlow(Game& game, int levelNo, Winning winning, std::size_t piecesLaid) {
    constexpr Seconds timeToFill(16);
    const std::string level = FileOf(levelNo);
    std::vector<Piece> pieces = PiecesOf(SolutionOf(level).front());
    pieces.resize(std::min(pieces.size(), piecesLaid));
    const std::string overrides = winning == Winning::Never
                                      ? R"("overrides": {"Settings": {"LevelSettingsMono": {
                                             "levelSettings": {"worldStatesMinCompleteValue": 2}}}},)"
                                      : "";
    // `PipesOf` ends in a comma, so a member has to follow it for the JSON to stay valid; `End` is
    // that member.
    game.WriteContent("scenes/solved.json", R"({"template": "scenes/levels/)" + level +
                                                R"(.json", )" + overrides + R"("children": {)" +
                                                PipesOf(pieces) + R"("End": {}}})");
    game.WriteContent("resources/DefLevelList.json", R"({"levels": ["scenes/solved.json"]})");
    game.Open(levelNo);

    using TheGame::Scripts::CamMovement::RenderCanvasHolderComp;
    const Entity camera = game.All<RenderCanvasHolderComp>().at(0);
    // `MoveBy` is given an offset: the wanted place less the present one.
    camera.GetComponent<RenderCanvasHolderComp>().MoveBy(
        *GetTransform(camera), BusiestView(pieces) - game.CameraPosition());
    RunUnseen(game, timeToFill);
    // Runs with the camera's mask already restored.
    game.Step();
}

void RunUnseen(Game& game, Seconds duration) {
    Engine::LayerMask& mask = Engine::Camera::Main()->cullingMask;
    // Empties the mask and keeps the old value, which is put back after the run.
    const Engine::LayerMask shown = std::exchange(mask, {});
    game.Run(duration);
    mask = shown;
}

}  // namespace Testing

#include "driver/test_board.h"

#include <sstream>

namespace Testing {
namespace {

std::string Pair(const Vector2& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]";
}

template <class T, class Format>
std::string Joined(const std::vector<T>& items, Format format) {
    std::string text;
    for (const T& item : items) text += (text.empty() ? "" : ", ") + format(item);
    return text;
}

}  // namespace

void TestBoard::OpenIn(Game& game, int levelNo) const {
    int count = 0;
    const auto pipeObject = [&](const PlacedPipe& pipe) {
        return "\"Pipe" + std::to_string(++count) + R"(": {"template": "templates/pipes/)" +
               pipe.kind + R"(.json", "position": )" + Pair(pipe.position) + "}";
    };
    std::ostringstream scene;
    scene
        << R"({"template": "scenes/level.json", "overrides": {"Settings": {"LevelSettingsMono": {)"
        << R"("levelSettings": {"pipePricesMultiplierAfterFinished": 1.5, "gameBorderPos": [0, 0])"
        << R"(, "gameBorderSize": )" << Pair(borderSize) << R"(, "initialMoney": )" << money
        << R"(, "pipePricesPerBuy": [)"
        << Joined(prices, [](int price) { return std::to_string(price); })
        << R"(], "levelPipeSets": [)"
        << Joined(cards, [](const std::string& kind) { return "\"cards/" + kind + ".json\""; })
        << R"(]}}}}, "children": {)" << moreObjects
        << R"("Region": {"template": "templates/region.json", "position": )" << Pair(regionCentre)
        << R"(, "RegionShape": {"outline": [[-2, -2], [2, -2], [2, 2], [-2, 2]]})"
        << R"(, "WorldStatesSerialized": {"component": {"targetFluidFromArea": 10}}}, )"
        << Joined(pipes, pipeObject) << "}}";
    game.WriteContent("scenes/test_board.json", scene.str());
    game.WriteContent("resources/DefLevelList.json", R"({"levels": ["scenes/test_board.json"]})");
    game.Open(levelNo);
}

}  // namespace Testing

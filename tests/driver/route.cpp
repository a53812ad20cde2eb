#include "driver/route.h"

#include <cctype>
#include <map>
#include <string>

#include "engine/content/content.h"
#include "engine/content/scene_loading.h"
#include "game/common/level/buy_card.h"

namespace Testing {
namespace {

using Engine::Vector2;

/// By the name of the level's file.
const std::map<std::string, Solution> solutions{
    {"level_01", {{{-3, 5.4F}, "dr rddl"}}},
    {"level_02", {{{3, 7.4F}, "dll ddrr"}}},
    {"level_03", {{{-4.5F, 7.4F}, "drr rdl ldrd"}}},
    {"level_04", {{{-4.5F, 1.2F}, "d>r ruu ull"}}},
    {"level_05", {{{-4.5F, 7.2F}, "rr rd.. lul ldd"}}},
    {"level_06", {{{4.5F, 7.4F}, "ldl uldD drr urdd"}}},
    {"level_07", {{{-3, 7.4F}, "ldr dld"}, {{3, 7.4F}, "rdl drd ldd"}}},
    {"level_08", {{{-3, 6}, "dr Rd rR uur Rd dld"}}},
    {"level_09", {{{0, 7.4F}, "d++ l+u +r++ +d++ +lur+d"}}},
    {"level_10", {{{-3, 6}, "dd> rruu Ululd d<uu Uur drrr"}}},
    {"level_11",
     {{{-3, 7.4F}, "dru rddl"}, {{18, 7.4F}, "dld rru rdd"}, {{6, -4.6F}, "ddru urdr"}}},
    {"level_12", {{{-1.5F, 7.4F}, "rR drr dD ldl ldll ulul uU rul"}}},
    {"level_13", {{{-3, 7.4F}, "drr. rurr. rdr rdd. dlll. uldll. lldd"}}},
    {"level_14", {{{-1.5F, 7.4F}, "dr+ dr Rdrd dlL drrd"}, {{1.5F, 7.4F}, "d +ll LldD rurd d>r"}}},
    {"level_15", {{{-3, 7.4F}, "dldrr +uld+ dd. rdrrur Rd>u Ullu luru rRd drrd rdldd"}}},
};

constexpr float cellSize = 3;
constexpr float sagOverACell = 0.25F;  // of a jet that leaves a pipe sideways
constexpr Vector2 down(0, -1);

Vector2 Direction(char letter) {
    static const std::map<int, Vector2> directions{
        {'d', down}, {'u', -down}, {'l', {-1, 0}}, {'r', {1, 0}}};
    return directions.at(std::tolower(letter));
}

std::string AxisName(Vector2 heading) {
    return heading.x == 0 ? "vertical" : "horizontal";
}

std::string BendName(Vector2 in, Vector2 out) {
    if (in == out) return "straight_" + AxisName(in);
    const Vector2 openings = out - in;
    return std::string("elbow") + (openings.y > 0 ? "_up" : "_down") +
           (openings.x > 0 ? "_right" : "_left");
}

/// Follows the water from cell to cell, and lists the pieces on the way.
class Tracer {
public:
    explicit Tracer(Vector2 tap) : cell(tap) { Lay("tap", down); }

    void Follow(char step) {
        if (step == '.') {
            cell += heading * cellSize + down * sagOverACell * std::abs(heading.x);
        } else if (step == '+') {
            Lay("crossing", heading);
        } else if (step == '<' || step == '>') {
            Lay("u_bend", -down, Direction(step == '<' ? 'l' : 'r'));
        } else if (std::isupper(step)) {
            Lay("long_" + AxisName(heading), heading, Direction(step));
        } else if (step != ' ') {
            Lay(BendName(heading, Direction(step)), Direction(step));
        }
    }

    const std::vector<Piece>& Pieces() const { return pieces; }

private:
    void Lay(const std::string& cardName, Vector2 out, Vector2 toSecondCell = {}) {
        const auto card =
            Engine::Content::Load<QuarnGame::BuyCardsScriptableObj>("cards/" + cardName + ".json");
        pieces.push_back({card->idx, cell + toSecondCell * cellSize / 2.0F, cardName});
        heading = out;
        cell += (toSecondCell + out) * cellSize;
    }

    Vector2 cell;
    Vector2 heading = down;
    std::vector<Piece> pieces;
};

}  // namespace

std::vector<Piece> PiecesOf(const Route& route) {
    Tracer tracer(route.tap);
    for (const char step : route.steps) tracer.Follow(step);
    return tracer.Pieces();
}

const Solution& SolutionOf(const std::string& level) {
    return solutions.at(level);
}

const Solution& SolutionOfOpenLevel() {
    return SolutionOf(std::filesystem::path(Engine::Scenes::CurrentPath()).stem());
}

}  // namespace Testing

#include "clumsy_builder.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "game/common/level/buy_card.h"
#include "game/play/fluid/fluid_comp.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/shop/event_trigger_ui_system.h"

namespace Testing {
namespace {

using TheGame::Scripts::Fluid::FluidComp;
using TheGame::Scripts::Pipe::FluidFlowInPipeComp;

constexpr float cellSize = 3;
constexpr float belowTheWater = 2.5F;
/// The part of the view, about the camera, where a pipe can be put down by hand.
constexpr Engine::Rect reach{-5, -6, 10, 14};

int KindOf(const std::string& card) {
    return Engine::Content::Load<QuarnGame::BuyCardsScriptableObj>("cards/" + card + ".json")->idx;
}

/// For the middle of a bowl, its left side and its right side: pipes that open upward.
const std::vector<int>& Wanted(int piece) {
    static const std::vector<std::vector<int>> kinds{
        {KindOf("u_bend"), KindOf("straight_horizontal"), KindOf("straight_vertical")},
        {KindOf("elbow_up_right"), KindOf("straight_vertical")},
        {KindOf("elbow_up_left"), KindOf("straight_vertical")}};
    return kinds.at(piece);
}

/// Where the pieces of a bowl go, about its middle.
constexpr std::array<float, 3> columns{0, -cellSize, cellSize};

Seconds Now() {
    return Seconds(Engine::Time::Now());
}

}  // namespace

ClumsyBuilder::ClumsyBuilder(Game& game) : game(game) {}

ClumsyBuilder::Outcome ClumsyBuilder::Play(Seconds duration) {
    const Seconds end = Now() + duration;
    while (Now() < end && !game.IsWon()) {
        const bool canPay = game.RunUntil(
            [this] { return game.IsWon() || game.Money() >= game.Price(); }, end - Now());
        if (!canPay || game.IsWon()) break;
        TakeTurn();
    }
    return {.tries = tries, .placed = placed};
}

void ClumsyBuilder::TakeTurn() {
    const int piece = turn % 3;
    if (piece == 0) {
        const std::optional<Vector2> water = FallingWater();
        if (!water) {
            game.Step();
            return;
        }
        bowl = *water - Vector2(0, belowTheWater);
    }
    const int slot = PickSlot(Wanted(piece));
    if (slot < 0) {
        game.Step();
        return;
    }
    // A pipe that was refused for standing on another goes lower next time.
    if (game.Buy(slot, bowl + Vector2(columns.at(piece), 0)).IsAlive()) {
        ++placed;
    } else {
        bowl.y -= cellSize;
    }
    ++tries;
    ++turn;
}

/// The middle of the free water in view, by its height.
std::optional<Vector2> ClumsyBuilder::FallingWater() const {
    const Vector2 camera = game.CameraPosition();
    std::vector<Vector2> drops;
    for (const Entity drop : game.All<FluidComp>()) {
        const Vector2 position = Game::PositionOf(drop);
        if (drop.HasComponent<FluidFlowInPipeComp>() &&
            !drop.GetComponent<FluidFlowInPipeComp>().inPipe &&
            reach.Contains(position - camera - Vector2(0, belowTheWater))) {
            drops.push_back(position);
        }
    }
    if (drops.empty()) return std::nullopt;
    const auto middle = drops.begin() + std::ssize(drops) / 2;
    std::ranges::nth_element(drops, middle, {}, [](Vector2 drop) { return drop.y; });
    return *middle;
}

/// The first unlocked slot that offers one of the wanted kinds, else the first unlocked one.
int ClumsyBuilder::PickSlot(const std::vector<int>& wanted) const {
    const std::vector<Entity> slots = game.Slots();
    int fallback = -1;
    for (const int kind : wanted) {
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            if (slots[slot].GetComponent<TheGame::Scripts::UI::PointerDownComp>().disabled)
                continue;
            if (game.KindOnCard(slot) == kind) return slot;
            if (fallback < 0) fallback = slot;
        }
    }
    return fallback;
}

}  // namespace Testing

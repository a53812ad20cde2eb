#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "driver/test_board.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/save/level_data.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/shop_comps.h"
#include "support/points.h"

namespace TheGame::Scripts {
namespace {

using namespace std::chrono_literals;
using Pipe::PipeComp;
using Testing::Game;
using Testing::IsAt;
using Testing::Seconds;

constexpr Vector2 partnerSpot{-3, 6};
constexpr Vector2 firstSpot{3, 0};
constexpr Vector2 secondSpot{3, -5};
constexpr Vector2 freeSpot{-3, -2};

/// A tap over a straight, the partner, and two more straights of its kind that can be dropped on
/// it. Nothing is earned, so every change of money is a charge.
class Merging : public testing::Test {
protected:
    Merging() { Open(ThreeStraights()); }

    static Testing::TestBoard ThreeStraights() {
        return {.pipes = {{"tap", {-3, 9}},
                          {"straight_vertical", partnerSpot},
                          {"straight_vertical", firstSpot},
                          {"straight_vertical", secondSpot}}};
    }

    void Open(const Testing::TestBoard& board, int levelNo = 2) {
        board.OpenIn(game, levelNo);
        game.GetSystem<MoneyCollector::MoneyCollectorSystem>().active = false;
        const std::vector<Entity> pipes = game.Pipes();
        partner = pipes.at(1);
        if (pipes.size() > 3) {
            first = pipes.at(2);
            second = pipes.at(3);
        }
    }

    /// Picks the pipe up and lets it go with its origin on the board point, as quickly as a finger
    /// can, and lets nothing settle.
    void Throw(Entity pipe, const Vector2& boardPoint) {
        game.Press(game.OnScreen(Vector2(pipe.GetComponent<PipeComp>().holdInputPos->Position())));
        ASSERT_TRUE(pipe.HasComponent<Pipe::PipeReplacingComp>());
        GlideWith(pipe, boardPoint);
        game.Release();
    }
    void GlideWith(Entity pipe, const Vector2& boardPoint) {
        const Vector2 offset = pipe.GetComponent<Pipe::PipeReplacingComp>().inputToObj;
        game.Glide(game.OnScreen(boardPoint - offset), Seconds(2.0F / 60));
    }
    Entity Held() const {
        const std::vector<Entity> held = game.All<Pipe::PipeReplacingComp>();
        return held.empty() ? Entity::Null : held.front();
    }

    static int LevelOf(Entity pipe) { return pipe.GetComponent<PipeComp>().pipeLevel; }
    static Color OutlineOf(Entity pipe) {
        const auto outline = pipe.GetComponent<Outline::OutlineComp>().outlineRenderer;
        return outline->Enabled() ? outline->GetColor() : Engine::Colors::clear;
    }
    static const QuarnGame::ColorData& Colors() {
        return *Engine::FindBehaviour<QuarnGame::GameSharedDataMono>()->colorData;
    }

    /// What is done during the flight of a bought pipe: a reroll, or another pipe bought and put
    /// down.
    enum class InFlight { Nothing, Reroll, Purchase };

    /// Buys a pipe of the partner's kind onto it, does the action during its flight and then the
    /// rest, and lets everything settle. Returns the bought pipe.
    Entity BuyOntoPartner(InFlight action, const std::function<void()>& thenInFlight) {
        const float frameTime = game.Host().FrameTime();
        game.Host().SetFrameTime(1.0F / 1000);  // a flight of 100 frames
        game.Press(game.Card(0));
        const Entity bought = Held();
        GlideWith(bought, partnerSpot);
        game.Release();
        if (action == InFlight::Reroll) {
            game.Tap(Game::CentreOf(GetTransform(game.All<UI::RerollButtonComp>().at(0))));
        } else if (action == InFlight::Purchase) {
            game.Press(game.Card(1));
            GlideWith(Held(), freeSpot);
            game.Release();
        }
        game.Step(2);
        EXPECT_TRUE(bought.HasComponent<Merge::ToMergeEffectComp>()) << "the flight is over";
        thenInFlight();
        game.Host().SetFrameTime(frameTime);
        game.Run(0.5s);
        return bought;
    }
    /// Ends the pipe as code outside the game's own might, with its save record or without.
    void EndFromOutside(Entity pipe, bool recordLeft) {
        if (!recordLeft) game.GetSystem<Save::SaveSystem>().RemovePipe(pipe);
        pipe.Destroy();
    }
    /// Saves, as when the game is closed, and opens the level again.
    void Reopen(int levelNo) {
        LevelData::Save();
        game.Open(levelNo);
        game.GetSystem<MoneyCollector::MoneyCollectorSystem>().active = false;
    }

    /// The shop as the player sees it and where it deals from next, as played and as saved.
    auto Shop() const {
        std::vector<int> row;
        for (const Entity slot : game.Slots())
            row.push_back(slot.GetComponent<UI::BuyCardButtonComp>().buyCard->idx);
        const auto& shop = *Engine::FindBehaviour<QuarnGame::LevelSettingsMono>()->levelSettings;
        return std::tuple(game.Money(), game.Price(), row, shop.pipeSelectionPipeCounter,
                          LevelData::CurrentPipeSelectionIdx(), shop.pipeSelectionPriceCounter,
                          LevelData::CurrentPriceToBuyIdx());
    }

    /// Each pipe's kind, level and place, in order.
    using Layout = std::vector<std::tuple<int, int, float, float>>;
    Layout Board() const {
        Layout board;
        for (const Entity pipe : game.Pipes()) {
            const Vector2 at = Game::PositionOf(pipe);
            board.emplace_back(pipe.GetComponent<PipeComp>().pipeTypeIdx, LevelOf(pipe), at.x,
                               at.y);
        }
        std::ranges::sort(board);
        return board;
    }
    /// The same of the level's save records.
    static Layout Records() {
        Layout records;
        for (const auto& [pipe, record] : LevelData::PipeSaveInfos()) {
            records.emplace_back(record.pipeType, record.level, record.position.at(0),
                                 record.position.at(1));
        }
        std::ranges::sort(records);
        return records;
    }

    Game game;
    Entity partner;
    Entity first;
    Entity second;
};

class QuickMerges : public Merging, public testing::WithParamInterface<float> {};

TEST_P(QuickMerges, ASecondDropDuringAFlightDoesNotJoinIt) {
    game.Host().SetFrameTime(GetParam());
    Throw(first, partnerSpot);
    game.Press(game.OnScreen(Vector2(second.GetComponent<PipeComp>().holdInputPos->Position())));
    GlideWith(second, partnerSpot);
    ASSERT_TRUE(first.HasComponent<Merge::ToMergeEffectComp>());
    // Neither pipe of the flight is shown as a partner while it lasts.
    for (const Entity merging : {partner, first}) {
        EXPECT_THAT(OutlineOf(merging), testing::AllOf(testing::Ne(Colors().mergeableColor),
                                                       testing::Ne(Colors().mergeColor)));
    }
    game.Release();
    game.Run(0.5s);

    EXPECT_EQ(LevelOf(partner), 2);
    EXPECT_FALSE(first.IsAlive());
    ASSERT_TRUE(second.IsAlive());
    EXPECT_EQ(LevelOf(second), 1);
    EXPECT_THAT(Game::PositionOf(second), IsAt(secondSpot));
    EXPECT_EQ(game.Pipes().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, QuickMerges, testing::Values(1.0F / 60, 1.0F / 200));

TEST_F(Merging, APipeWhosePartnerIsGoneInFlightTakesItsPlace) {
    // A pipe ended from outside may leave its record behind, or take it along.
    for (const bool recordLeft : {true, false}) {
        if (!recordLeft) Open(ThreeStraights(), 3);
        Throw(first, partnerSpot);
        EndFromOutside(partner, recordLeft);
        game.Run(0.5s);

        ASSERT_TRUE(first.IsAlive()) << recordLeft;
        EXPECT_THAT(Game::PositionOf(first), IsAt(partnerSpot));
        EXPECT_EQ(LevelOf(first), 1);
        EXPECT_FALSE(first.HasTag<MoneyCollector::DisableMoneyCollectorTag>());
        EXPECT_EQ(Records(), Board()) << recordLeft;
    }
}

TEST_F(Merging, ABoughtPipeWhosePartnerIsGoneInFlightTakesItsPlaceAndThePurchaseStands) {
    struct Case {
        InFlight action;
        bool recordLeft;
    };
    const Case cases[] = {{InFlight::Nothing, true},  {InFlight::Nothing, false},
                          {InFlight::Reroll, true},   {InFlight::Reroll, false},
                          {InFlight::Purchase, true}, {InFlight::Purchase, false}};
    int levelNo = 2;
    for (const auto [action, recordLeft] : cases) {
        const std::string name = std::string(std::array{"nothing", "a reroll", "a purchase"}.at(
                                     static_cast<int>(action))) +
                                 (recordLeft ? " in flight, the record left" : " in flight");
        // The shop as it stands when the partner takes the merge, and after a reopening.
        Open(ThreeStraights(), ++levelNo);
        BuyOntoPartner(action, [] {});
        ASSERT_EQ(LevelOf(partner), 2) << name;
        const auto merged = Shop();
        Reopen(levelNo);
        const auto mergedReopened = Shop();

        Open(ThreeStraights(), ++levelNo);
        const Entity bought = BuyOntoPartner(action, [&] { EndFromOutside(partner, recordLeft); });
        ASSERT_TRUE(bought.IsAlive()) << name;
        EXPECT_THAT(Game::PositionOf(bought), IsAt(partnerSpot)) << name;
        EXPECT_EQ(LevelOf(bought), 1) << name;
        EXPECT_EQ(Shop(), merged) << name;
        const Layout board = Board();
        EXPECT_EQ(Records(), board) << name;
        Reopen(levelNo);
        EXPECT_EQ(Shop(), mergedReopened) << name;
        EXPECT_EQ(Board(), board) << name;
    }
}

TEST_F(Merging, APartnerWhosePipeInFlightIsEndedFromOutsideTakesTheNextDrop) {
    Throw(first, partnerSpot);
    first.Destroy();
    game.Run(0.5s);
    Throw(second, partnerSpot);
    game.Run(0.5s);

    EXPECT_EQ(LevelOf(partner), 2);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(game.Pipes().size(), 2);
}

TEST_F(Merging, ABoughtPipeOnItsWayOutTakesNoDrop) {
    game.Host().SetFrameTime(1.0F / 1000);  // quick enough to reach it before it has shrunk away
    game.Press(game.Card(0));
    const Entity bought = Held();
    GlideWith(bought, {-3, 11});  // onto the tap
    game.Release();
    game.Step(2);
    ASSERT_TRUE(bought.HasComponent<Pipe::UndoPipeEffectComp>());
    game.Press(game.OnScreen(Vector2(first.GetComponent<PipeComp>().holdInputPos->Position())));
    const Vector2 offset = first.GetComponent<Pipe::PipeReplacingComp>().inputToObj;
    game.Glide(game.OnScreen(Game::PositionOf(bought) - offset), Seconds(0.01F));
    // It is neither offered nor shown as a partner.
    EXPECT_FALSE(first.GetComponent<Pipe::PipeReplacingComp>().canMerge);
    EXPECT_FALSE(bought.HasComponent<Pipe::BouncePipeComp>());
    game.Release();
    game.Host().SetFrameTime(1.0F / 60);
    game.Run(0.5s);

    EXPECT_FALSE(bought.IsAlive());
    EXPECT_THAT(Game::PositionOf(first), IsAt(firstSpot));
    EXPECT_EQ(Records(), Board());
}

TEST_F(Merging, APoppingPartnerCanBePickedAndStopsPopping) {
    // Pressed during the flight, where the dropped pipe lies over it, and during the pop.
    for (const Seconds wait : {Seconds(0), Seconds(0.15F)}) {
        if (wait > Seconds(0)) Open(ThreeStraights(), 3);
        Throw(first, partnerSpot);
        game.Run(wait);
        game.Press(game.OnScreen(partnerSpot));
        ASSERT_TRUE(partner.HasComponent<Pipe::PipeReplacingComp>()) << wait.count();
        EXPECT_EQ(LevelOf(partner), 2);
        EXPECT_THAT(GetTransform(partner)->LocalScale(), IsAt(Vector3(1)));
        GlideWith(partner, {3, 5});
        game.Release();
        game.Run(0.5s);
        EXPECT_THAT(Game::PositionOf(partner), IsAt(3, 5)) << wait.count();
        EXPECT_THAT(GetTransform(partner)->LocalScale(), IsAt(Vector3(1)));
        EXPECT_EQ(game.Pipes().size(), 3);
    }
}

TEST_F(Merging, TheOutlinesTellWhatADropWouldDo) {
    const QuarnGame::ColorData& colors = Colors();
    game.Press(game.OnScreen(firstSpot));
    const auto hoverAt = [&](const Vector2& spot) {
        GlideWith(first, spot);
        game.Step(2);  // the partner is marked a frame late
        return std::vector{OutlineOf(first), OutlineOf(partner), OutlineOf(second)};
    };
    EXPECT_THAT(hoverAt({3, 5}), testing::ElementsAre(Engine::Colors::white, colors.mergeableColor,
                                                      colors.mergeableColor));
    EXPECT_THAT(hoverAt(partnerSpot),
                testing::ElementsAre(colors.mergeColor, colors.mergeColor, colors.mergeableColor));
    EXPECT_THAT(hoverAt({-3, 9}),
                testing::ElementsAre(colors.wrongOutlineColor, colors.mergeableColor,
                                     colors.mergeableColor));
    game.Release();
    game.Run(0.5s);
    EXPECT_EQ(OutlineOf(partner), Engine::Colors::clear);
}

/// A bought pipe let go where it was made, over the shop or, by a snap, beside it.
class Unmoved : public Merging {
protected:
    /// A pixel inside the first card, at the middle of its top edge.
    Vector2 CardTop() const {
        const auto card = GetTransform(game.Slots().at(0)).As<Engine::RectTransform>();
        const Engine::Rect rect = card->LocalRect();
        const Vector2 top(card->TransformPoint({rect.x + rect.width / 2, rect.y + rect.height, 0}));
        return top - Vector2(0, 1);
    }
    /// Opens another level, with a fresh save, whose board has a straight of the first card's kind
    /// at that offset from where a press on the screen point makes the card's pipe.
    void OpenWithStraightBy(const Vector2& offset, const Vector2& press) {
        const Vector2 hold = Vector2(partner.GetComponent<PipeComp>().holdInputPos->Position());
        const Vector2 made = game.OnBoard(press) + Game::PositionOf(partner) - hold;
        Open({.pipes = {{"tap", {-3, 9}}, {"straight_vertical", made + offset}}}, ++levelNo);
    }

    int levelNo = 2;
};

TEST_F(Unmoved, ATapOnACardAboveItsKindChangesNothing) {
    OpenWithStraightBy({0, 0}, game.Card(0));
    const int kind = game.KindOnCard(0);
    game.Tap(game.Card(0));
    game.Run(0.5s);
    EXPECT_EQ(LevelOf(partner), 1);
    EXPECT_EQ(game.Money(), 1000);
    EXPECT_EQ(game.KindOnCard(0), kind);
    EXPECT_EQ(game.Pipes().size(), 2);
}

TEST_F(Unmoved, ABoughtPipeSnappedBackNearWhereItWasMadeShrinksAwayUnpaid) {
    // A straight above the card's pipe, whose lower opening takes it back to that distance from
    // where it was made, or one of its kind at that distance.
    struct Case {
        Vector2 offset;
        float distance;
        bool paid;
    };
    const Case cases[] = {
        {{0, 3.05F}, 0.05F, false}, {{0, 0.05F}, 0.05F, false}, {{0, 3.15F}, 0.15F, true}};
    for (const auto& [offset, distance, paid] : cases) {
        OpenWithStraightBy(offset, CardTop());
        game.Press(CardTop());
        const Entity bought = Held();
        game.Glide(CardTop() + Vector2(0, 24));  // off the shop, 0.6 up
        game.Step();
        const auto& drag = bought.GetComponent<Pipe::PipeReplacingComp>();
        ASSERT_FALSE(drag.isOnUI) << offset.y;
        ASSERT_NEAR(Engine::Distance(drag.snapPos, drag.initialPos), distance, 1e-4F) << offset.y;
        game.Release();
        game.Run(0.5s);
        EXPECT_EQ(bought.IsAlive(), paid) << offset.y;
        EXPECT_EQ(game.Money(), paid ? 990 : 1000) << offset.y;
        EXPECT_EQ(game.Pipes().size(), paid ? 3 : 2) << offset.y;
        EXPECT_EQ(LevelOf(partner), 1) << offset.y;
    }
}

TEST_F(Unmoved, ABoughtPipeLetGoOverTheShopMergesWithNothing) {
    // A straight of the card's kind where a short glide that stays on the card carries its pipe.
    const Vector2 onCard = game.Card(0) + Vector2(0, 20);
    OpenWithStraightBy(game.OnBoard(onCard) - game.OnBoard(game.Card(0)), game.Card(0));
    game.Press(game.Card(0));
    const Entity bought = Held();
    game.Glide(onCard);
    game.Step();
    const auto& drag = bought.GetComponent<Pipe::PipeReplacingComp>();
    ASSERT_TRUE(drag.isOnUI);
    ASSERT_EQ(drag.otherPipeEntity, partner);
    ASSERT_GT(Engine::Distance(drag.snapPos, drag.initialPos), 0.1F);
    game.Release();
    game.Run(0.5s);
    EXPECT_FALSE(bought.IsAlive());
    EXPECT_EQ(LevelOf(partner), 1);
    EXPECT_EQ(game.Money(), 1000);
    EXPECT_EQ(game.Pipes().size(), 2);
}

}  // namespace
}  // namespace TheGame::Scripts

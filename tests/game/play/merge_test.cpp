#include <gmock/gmock.h>

#include <optional>

#include "driver/test_board.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/common/level/game_shared_data.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/save/level_data.h"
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
    /// Where the level's save keeps the pipe, if it keeps it.
    static std::optional<Vector2> SavedPositionOf(Entity pipe) {
        for (const auto& [saved, record] : LevelData::PipeSaveInfos()) {
            if (saved == pipe) return Vector2(record.position.at(0), record.position.at(1));
        }
        return std::nullopt;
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

TEST_F(Merging, APipeWhosePartnerVanishesInFlightGoesBackToWhereItWasPicked) {
    Throw(first, partnerSpot);
    partner.Destroy();
    game.Run(0.5s);

    ASSERT_TRUE(first.IsAlive());
    EXPECT_THAT(Game::PositionOf(first), IsAt(firstSpot));
    EXPECT_FALSE(first.HasTag<MoneyCollector::DisableMoneyCollectorTag>());
    EXPECT_THAT(SavedPositionOf(first), testing::Optional(IsAt(firstSpot)));
}

TEST_F(Merging, ABoughtPipeWhosePartnerVanishesInFlightLeavesTheShopAsItWas) {
    const auto shop = [&] {
        game.Run(0.5s);  // the cards' pictures have turned
        std::vector<std::tuple<int, std::string, bool>> cards;
        for (const Entity slotEntity : game.Slots()) {
            const auto& slot = slotEntity.GetComponent<UI::BuyCardButtonComp>();
            const auto picture = Quarn::QuarnEcsIntegration::GetGameObject(slot.imageEntity)
                                     ->GetBehaviour<Engine::Image>();
            cards.emplace_back(slot.buyCard->idx, slot.priceText->Text(),
                               picture->GetSprite() == slot.buyCard->image);
        }
        const auto reroll = game.All<UI::RerollButtonComp>().at(0);
        return std::tuple(game.Money(), game.Price(), cards,
                          reroll.GetComponent<UI::RerollButtonComp>().priceText->Text());
    };
    // Inside the price list, and at its end, where the next price is the last one multiplied.
    int levelNo = 2;
    for (const std::vector<int>& prices : {std::vector{10, 25, 45}, std::vector{10}}) {
        Testing::TestBoard board = ThreeStraights();
        board.prices = prices;
        Open(board, ++levelNo);
        const auto before = shop();

        game.Press(game.Card(0));
        const Entity bought = Held();
        GlideWith(bought, partnerSpot);
        game.Release();
        ASSERT_EQ(game.Money(), 1000 - 10);  // charged when it was let go
        ASSERT_NE(game.Price(), 10);
        partner.Destroy();
        EXPECT_EQ(shop(), before) << prices.size();
        EXPECT_FALSE(bought.IsAlive());
        EXPECT_EQ(game.Pipes().size(), 3);
        EXPECT_EQ(SavedPositionOf(bought), std::nullopt);

        LevelData::Save();
        game.Open(levelNo);
        game.GetSystem<MoneyCollector::MoneyCollectorSystem>().active = false;
        EXPECT_EQ(shop(), before) << "saved, " << prices.size();
    }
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

/*
 * Follows a floating message from sending to its end, once as money text and once as a sprite.
 * Each test sends one message into the running level's world, checks its height and opacity half
 * way through its second, and then checks that it is gone. The text's view must survive for the
 * next message, while the sprite must be destroyed.
 */
#include <gmock/gmock.h>

#include "driver/test_board.h"
#include "engine/content/content.h"
#include "game/play/money/money_system.h"
#include "game/play/money/send_message_system.h"
#include "support/points.h"

namespace TheGame::Scripts::Messages {
namespace {

using namespace std::chrono_literals;
using Testing::Game, Testing::IsAt;

/// A board that earns nothing, so the only message is the test's own.
class FloatingMessage : public testing::Test {
protected:
    FloatingMessage() { Testing::TestBoard{.pipes = {{"tap", {-3, 9}}}}.OpenIn(game); }

    World& GetWorld() const { return game.Controller()->GetWorld(); }

    Game game;
};

TEST_F(FloatingMessage, MoneyRisesFastFadesLateAndItsViewIsUsedAgain) {
    const auto send = [&](int amount) {
        Money::MoneySystem::SendMoneyMessage(
            GetWorld(), game.Controller()->prefabReferences->moneyMessagePrefab, amount, {1, 0, 0},
            8, 1);
        return game.All<MessagesComp>().at(0);
    };
    const Entity message = send(1500);
    const auto text = message.GetComponent<MessagesComp>().text;
    game.Run(0.5s);
    EXPECT_EQ(text->Text(), "$1.50K");
    // Half way, the message has risen 8 * (1 - 0.5^3) = 7, while the alpha has lost only 0.5^2 =
    // 0.25.
    EXPECT_THAT(Game::PositionOf(message), IsAt(Vector2(1, 7), 1e-3F));
    EXPECT_NEAR(text->GetColor().a, 0.75F, 1e-3F);
    game.Run(0.6s);
    EXPECT_FALSE(message.IsAlive());

    // The text is still the one taken from the first message, so reading "$4" from it proves the
    // reuse. Its alpha must also be back near 1 after the fade.
    send(4);
    game.Step();
    EXPECT_EQ(text->Text(), "$4");
    EXPECT_GT(text->GetColor().a, 0.99F);
}

TEST_F(FloatingMessage, ASpriteFadesEvenlyAndIsDestroyed) {
    // This template has a sprite and no text, so the fade has to work on the sprite's colour.
    game.WriteContent("templates/warning.json", R"({"GameObjectEntity": {}, "SpriteRenderer": {},
        "MessagesSerialized": {"component": {"spriteRenderer": "."}}})");
    SendMessageSystem::SendWrongTransformMessage(
        GetWorld(), Engine::Content::LoadTemplate("templates/warning.json"), {1, 0, 0}, 8, 1);
    const Entity message = game.All<MessagesComp>().at(0);
    const auto sprite = message.GetComponent<MessagesComp>().spriteRenderer;
    game.Run(0.5s);
    EXPECT_THAT(Game::PositionOf(message), IsAt(Vector2(1, 7), 1e-3F));
    EXPECT_NEAR(sprite->GetColor().a, 0.5F, 1e-3F);
    game.Run(0.6s);
    // The handle tests false once its sprite has been destroyed.
    EXPECT_FALSE(sprite);
}

}  // namespace
}  // namespace TheGame::Scripts::Messages

/*
 * Deals cards into the shop's slots from a repeating sequence and offers their pipes at one shared
 * price. Awake restores the saved counters before the first deal, since both the price and the
 * next card depend on them. Update then handles rerolls, marks what is affordable and turns a
 * press into a pipe held by the player. The price and card move on only in RefreshCard, which
 * Update never calls: that is left to whoever completes the purchase. The running counters and
 * price live in the shared levelSettings, with copies saved through LevelData.
 */
#include "game/play/shop/buy_pipe_system.h"

#include "engine/core/log.h"
#include "game/common/constants.h"
#include "game/common/names/animation_constants.h"
#include "game/common/tweening.h"
#include "game/play/fluid/fluid_spawn_system.h"
#include "game/play/money/money_format.h"
#include "game/play/pipes/pipe_utils.h"
#include "game/play/save/level_data.h"
#include "scene/ui/animator_comp.h"

namespace TheGame::Scripts::UI {
namespace {

using Pipe::PipeComp;
using Quarn::QuarnEcsIntegration::AnimatorIntegration::AnimatorComp;

constexpr float cardFoldTime = 0.1F;

// Signed on purpose: the counters are int, and `Length(list) - 1` gives -1 for an empty list where
// an unsigned size would wrap round.
template <class T>
int Length(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void BuyPipeSystem::Awake() {
    // DrawCard takes a remainder by the sequence length and RestoreProgress clamps to its last
    // index, so neither may run on an empty sequence. The error is logged only where the level has
    // a card row to fill.
    if (levelSettings->levelPipeSets.empty()) {
        if (!pipeSelectionMenuFilter.IsEmpty())
            Engine::Log::Error(
                "The level's card sequence (levelPipeSets) is empty: the shop stays closed");
        active = false;
        return;
    }
    RestoreProgress();
    GetNewCardsFromSet();
}

void BuyPipeSystem::Update() {
    rerollButtonClickedFilter.ForEach([this](RerollButtonComp&) { Reroll(); });
    ShowAffordability();
    if (const Entity pipe = TakePressedCards(); !pipe.IsNull()) HandToFinger(pipe);
}

void BuyPipeSystem::RestoreProgress() {
    auto& shop = *levelSettings;
    const auto& prices = shop.pipePricesPerBuy;
    // The upper bound is the length, not the last index: a saved index one past the end means that
    // the price list is used up. With three prices, 2 picks the last of them, while 3 takes the
    // saved price instead.
    shop.pipeSelectionPriceCounter =
        std::clamp(LevelData::CurrentPriceToBuyIdx(), 0, Length(prices));
    shop.currentPrice = shop.pipeSelectionPriceCounter < Length(prices)
                            ? prices[shop.pipeSelectionPriceCounter]
                            : std::max(LevelData::CurrentPriceToBuy(), 0);
    shop.pipeSelectionPipeCounter =
        std::clamp(LevelData::CurrentPipeSelectionIdx(), 0, Length(shop.levelPipeSets) - 1);
}

void BuyPipeSystem::Reroll() {
    // Half the card price, rounded down: at a price of 25 a reroll costs 12. The price itself
    // stays as it was.
    if (LevelData::Money() < RerollPrice()) return;
    LevelData::Spend(RerollPrice());
    GetNewCardsFromSet();
    // Saved after the deal, so the stored position is the card that follows the new row.
    LevelData::SetCurrentPipeSelectionIdx(levelSettings->pipeSelectionPipeCounter);
}

void BuyPipeSystem::ShowAffordability() {
    const bool affordable = LevelData::Money() >= levelSettings->currentPrice;
    buyCardInteractableFilter.ForEach(
        [affordable](BuyCardButtonComp& slot, PointerDownComp& pointerDown) {
            // A slot held off by the tutorial is left untouched; otherwise this would switch it
            // back on as soon as the money sufficed.
            if (pointerDown.disabled) return;
            pointerDown.button->SetInteractable(affordable);
            // EventTriggerUISystem reads this flag, so a slot that is too dear yields no press
            // tag.
            pointerDown.interactable = affordable;
            slot.image->SetColor(affordable ? Engine::Colors::white : pipeLockedColor);
        });
}

// Returns the new pipe, or Null if no card was pressed or the money falls short. Nothing is spent
// here: the price at the time of the press is noted on the pipe together with its slot.
Entity BuyPipeSystem::TakePressedCards() {
    Entity pipe = Entity::Null;
    buyCardClickedFilter.ForEach([&](Entity slotEntity, BuyCardButtonComp& slot) {
        if (LevelData::Money() < levelSettings->currentPrice) return;
        Pipe::PipeUtils::Deselect(selectedPipeFilter);
        pipe = CreatePipe(slot.buyCard->pipePrefab, 0, slot.buyCard->idx);
        Pipe::PipeUtils::Select(pipe);
        pipe.AddComponent(
            CreateFromPipeMenuComp{.buyCardButtonEntity = slotEntity,
                                   .createTimer = Timer(QuarnGame::Constants::CreatedPipeTime),
                                   .price = levelSettings->currentPrice});
    });
    return pipe;
}

void BuyPipeSystem::HandToFinger(Entity pipe) {
    inputListenerFilter.ForEach(
        [pipe](Pipe::InputListenerComp& listener, Pipe::PipeInputComp& hand) {
            const Vector2 touch(listener.input.InputRayAtZ(0));
            const Ref<Transform> transform = GetTransform(pipe);
            // The offset from the pipe's holding point to its origin. With the origin at (0, 0),
            // the holding point at (1, 0) and a touch at (5, 3), the offset is (-1, 0) and the
            // pipe moves to (4, 3), which brings the holding point under the finger.
            const Vector2 fromGrip(transform->Position() -
                                   pipe.GetComponent<PipeComp>().holdInputPos->Position());
            transform->SetPosition(Vector3(touch + fromGrip, 0));
            hand.Hold(pipe, touch);
        });
}

Entity BuyPipeSystem::CreatePipe(ObjectTemplate pipePrefab, int /*price*/, int cardIdx) {
    const Entity pipe = GameObjectEntity::CreateEntityRecursive(*world, pipePrefab);
    pipe.GetComponent<PipeComp>().pipeTypeIdx = cardIdx;
    if (pipe.HasComponent<FluidSpawner::FluidSpawnerComp>())
        pipe.GetComponent<AnimatorComp>().Play(AnimationConstants::TapOpenAnim_State);
    return pipe;
}

void BuyPipeSystem::RefreshCard(Entity pipe) {
    // The slot is known only through CreateFromPipeMenuComp, so it is read before that component
    // is removed. The removal also matters to the tutorial, which doesn't count a pipe as placed
    // while it has the component.
    const Entity slotEntity = pipe.GetComponent<CreateFromPipeMenuComp>().buyCardButtonEntity;
    auto& slot = slotEntity.GetComponent<BuyCardButtonComp>();
    SetNextPrice();
    SetNextPipe(slot);
    SwitchCardImage(slot.imageEntity, slot.buyCard->image);
    pipe.RemoveComponent<CreateFromPipeMenuComp>();
    ShowPrices();
}

void BuyPipeSystem::GetNewCardsFromSet() {
    pipeSelectionMenuFilter.ForEach([this](PipeSelectionMenuComp& menu) {
        // Slots draw one after another from the shared position. Three slots starting at position
        // 4 of a five-card sequence get cards 4, 0 and 1, and the position ends at 2.
        for (const Entity slotEntity : Items(menu.pipeCardEntities)) {
            auto& slot = slotEntity.GetComponent<BuyCardButtonComp>();
            slot.buyCard = DrawCard();
            SwitchCardImage(slot.imageEntity, slot.buyCard->image);
        }
    });
    ShowPrices();
}

// Walks the price list, then multiplies. With prices 10, 20, 30 and a multiplier of 1.5, the
// purchases after 30 cost 45 and then 67, as fractions are cut off. Past the list the saved index
// stays at its length, which tells RestoreProgress to use the saved price.
void BuyPipeSystem::SetNextPrice() {
    auto& shop = *levelSettings;
    const int index = std::min(shop.pipeSelectionPriceCounter + 1, Length(shop.pipePricesPerBuy));
    LevelData::SetCurrentPriceToBuyIdx(index);
    if (index < Length(shop.pipePricesPerBuy)) {
        shop.pipeSelectionPriceCounter = index;
        shop.currentPrice = shop.pipePricesPerBuy[index];
    } else {
        shop.currentPrice = Engine::TruncateToInt(shop.pipePricesMultiplierAfterFinished *
                                                  static_cast<float>(shop.currentPrice));
        LevelData::SetCurrentPriceToBuy(shop.currentPrice);
    }
}

void BuyPipeSystem::SetNextPipe(BuyCardButtonComp& slot) {
    slot.buyCard = DrawCard();
    LevelData::SetCurrentPipeSelectionIdx(levelSettings->pipeSelectionPipeCounter);
}

std::shared_ptr<QuarnGame::BuyCardsScriptableObj> BuyPipeSystem::DrawCard() {
    const auto& sequence = levelSettings->levelPipeSets;
    int& position = levelSettings->pipeSelectionPipeCounter;
    // The exchange yields the current position and stores the next one, wrapping to 0 after the
    // last card.
    return sequence.at(std::exchange(position, (position + 1) % Length(sequence)));
}

void BuyPipeSystem::SwitchCardImage(Entity imageEntity,
                                    const std::shared_ptr<Engine::Sprite>& sprite) {
    // Clears the picture's earlier tween first, so that two folds don't work on the same scale.
    TweenRemove(imageEntity);
    const Vector3 scale = GetTransform(imageEntity)->LocalScale();
    const auto image =
        Quarn::QuarnEcsIntegration::GetGameObject(imageEntity)->GetBehaviour<Engine::Image>();
    // The sprite changes between the two tweens, while the height is 0 and the swap can't be seen.
    // The callback runs after this method has returned, so it holds its own copies of the image
    // and sprite.
    Tween(imageEntity)
        .ScaleTo(cardFoldTime, {scale.x, 0, scale.z}, Easing::Linear)
        .AddCallback([image, sprite] { image->SetSprite(sprite); })
        .ScaleTo(cardFoldTime, scale, Easing::Linear)
        .Start();
}

void BuyPipeSystem::ShowPrices() {
    buyCardInteractableFilter.ForEach([this](BuyCardButtonComp& slot, PointerDownComp&) {
        slot.priceText->SetText(MoneyFormat::GetMoneyText(levelSettings->currentPrice));
    });
    rerollButtonFilter.ForEach([this](RerollButtonComp& button) {
        button.priceText->SetText(MoneyFormat::GetMoneyText(RerollPrice()));
    });
}

}  // namespace TheGame::Scripts::UI

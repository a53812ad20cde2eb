/*
 * Keeps the money counters' text equal to the level's money, grants the starting sum and launches
 * floating amounts.
 */
#include "game/play/money/money_system.h"

#include "game/play/money/money_format.h"
#include "game/play/money/send_message_system.h"
#include "game/play/save/level_data.h"

namespace TheGame::Scripts::Money {

void MoneySystem::Awake() {
    // Without a counter nothing is granted and the flag stays unset, so a later level that has one
    // can still grant it.
    if (!collectibleUIFilter.IsEmpty() && !LevelData::StartedMoneyGiven()) {
        LevelData::SetMoney(levelSettings->initialMoney);
        LevelData::SetStartedMoneyGiven(true);
    }
    // Fills in the text at once, without waiting for the first update.
    Update();
}

void MoneySystem::Update() {
    collectibleUIFilter.ForEach([](QuarnGame::Collectibles::CollectibleUIComp& counter) {
        counter.collectibleText->SetText(MoneyFormat::GetMoneyText(LevelData::Money()));
    });
}

void MoneySystem::SendMoneyMessage(World& world, ObjectTemplate messagePrefab, int moneyValue,
                                   const Vector3& spawnPos, float height, float duration) {
    const Entity message = GameObjectEntity::CreateEntityPooled(world, messagePrefab, spawnPos, {});
    // A pooled message may carry an earlier amount, so its text is set every time.
    message.GetComponent<Messages::MessagesComp>().text->SetText(
        MoneyFormat::GetMoneyText(moneyValue));
    message.AddComponent(Messages::SendMessageComp::Rising(spawnPos, height, duration));
}

}  // namespace TheGame::Scripts::Money

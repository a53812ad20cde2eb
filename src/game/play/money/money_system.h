#pragma once

#include "game/common/collectibles/collectible_ui_comp.h"
#include "game/common/level/level_settings.h"

namespace TheGame::Scripts::Money {

/// Shows the level's money on the counter, which also hands out the starting money, once.
class MoneySystem final : public System {
public:
    void Awake() override;
    void Update() override;

    /// Sends the amount floating up from `spawnPos`.
    static void SendMoneyMessage(World& world, ObjectTemplate messagePrefab, int moneyValue,
                                 const Vector3& spawnPos, float height, float duration);

private:
    Filter<QuarnGame::Collectibles::CollectibleUIComp> collectibleUIFilter;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(MoneySystem, (System), collectibleUIFilter, levelSettings)
};

}  // namespace TheGame::Scripts::Money

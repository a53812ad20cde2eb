#pragma once

#include "game/common/level/buy_card.h"

namespace QuarnGame {

/// A level's own tuning, and where its shop has got to.
struct LevelSettings {
    int initialMoney = 0;
    bool useGameBorder = false;  ///< for the camera; pipes keep inside the border either way
    Vector2 gameBorderPos;
    Vector2 gameBorderSize;
    float worldStatesAreaMultiplier = 1;    ///< on every region's target
    float worldStatesMinCompleteValue = 0;  ///< the fill, 0 to 1, above which a region is watered
    bool enableStateDebug = false;
    std::vector<std::shared_ptr<BuyCardsScriptableObj>>
        levelPipeSets;  ///< dealt in order, round and round
    std::vector<int> pipePricesPerBuy;
    float pipePricesMultiplierAfterFinished = 2;  ///< per purchase once the list is used up

    int currentPrice = 0;
    int pipeSelectionPriceCounter = 0;
    int pipeSelectionPipeCounter = 0;

    ENGINE_DESCRIBE(LevelSettings, (), initialMoney, useGameBorder, gameBorderPos, gameBorderSize,
                    worldStatesAreaMultiplier, worldStatesMinCompleteValue, enableStateDebug,
                    levelPipeSets, pipePricesPerBuy, pipePricesMultiplierAfterFinished)
};

/// Carries a level's settings in its scene.
class LevelSettingsMono final : public Behaviour {
public:
    std::shared_ptr<LevelSettings> levelSettings = std::make_shared<LevelSettings>();

    void OnValidate() override;
    /// Outlines the border, if the level uses one.
    void OnDrawGizmos() override;

    ENGINE_DESCRIBE(LevelSettingsMono, (Behaviour), levelSettings)
};

}  // namespace QuarnGame

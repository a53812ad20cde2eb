#pragma once

#include "game/common/level/buy_card.h"

namespace QuarnGame {

struct ColorData {
    Color defaultColor;
    Color wrongOutlineColor;
    Color mergeColor;                    ///< the held pipe and the one it would merge into
    Color mergeableColor;                ///< every pipe that it could merge into
    Color emptyColor;                    ///< a dry region
    Color filledColor;                   ///< a watered one
    std::vector<Color> pipeLevelColors;  ///< from level 1

    int HighestPipeLevel() const { return static_cast<int>(pipeLevelColors.size()); }

    ENGINE_DESCRIBE(ColorData, (), defaultColor, wrongOutlineColor, mergeColor, mergeableColor,
                    emptyColor, filledColor, pipeLevelColors)
};

struct PipeData {
    std::vector<std::shared_ptr<BuyCardsScriptableObj>> allBuyCardsInGame;

    /// The first card of that kind, or null.
    std::shared_ptr<BuyCardsScriptableObj> GetBuyCard(int idx) const;

    ENGINE_DESCRIBE(PipeData, (), allBuyCardsInGame)
};

struct InGameSettings {
    Vector2 particleRadius{0.2F, 0.3F};  ///< smallest and largest
    float particleSpeedInPipe = 10;      ///< units a second
    float camSpeedOnBorder = 1;  ///< units a second, while a pipe is held at the screen's edge

    ENGINE_DESCRIBE(InGameSettings, (), particleRadius, particleSpeedInPipe, camSpeedOnBorder)
};

/// Carries the records that all levels have in common.
class GameSharedDataMono final : public Behaviour {
public:
    std::shared_ptr<ColorData> colorData;
    std::shared_ptr<PipeData> pipeData;
    std::shared_ptr<InGameSettings> inGameSettings;

    ENGINE_DESCRIBE(GameSharedDataMono, (Behaviour), colorData, pipeData, inGameSettings)
};

}  // namespace QuarnGame

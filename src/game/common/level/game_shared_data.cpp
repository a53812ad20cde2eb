/*
 * Looks a card up by its kind in a linear search that passes over empty entries.
 */
#include "game/common/level/game_shared_data.h"

namespace QuarnGame {

std::shared_ptr<BuyCardsScriptableObj> PipeData::GetBuyCard(int idx) const {
    for (const auto& card : allBuyCardsInGame) {
        if (card && card->idx == idx) return card;
    }
    return nullptr;
}

}  // namespace QuarnGame

#pragma once

#include "game/common/level/buy_card.h"
#include "game/common/vocabulary.h"

namespace TheGame::Scripts::UI {

/// What paying for a bought pipe changed in the shop, kept while the pipe is still on its way, so
/// that the purchase can be taken back whole if the pipe never arrives.
struct Sale {
    Entity slot;  ///< the slot it was bought from
    int paid = 0;
    // The shop as the purchase found it, as played and as saved.
    std::shared_ptr<QuarnGame::BuyCardsScriptableObj> card;
    int price = 0;
    int priceCounter = 0;
    int cardCounter = 0;
    int savedPriceIdx = 0;
    int savedCardIdx = 0;

    bool operator==(const Sale&) const = default;
};

}  // namespace TheGame::Scripts::UI

#pragma once

#include "engine/render/sprite.h"
#include "game/common/vocabulary.h"

namespace QuarnGame {

/// A shop card: the pipe that it makes and the picture that it shows.
struct BuyCardsScriptableObj : Engine::Asset {
    ObjectTemplate pipePrefab;
    std::shared_ptr<Engine::Sprite> image;
    int price = 0;  ///< not charged: all cards share the level's current price
    int idx = 0;    ///< the pipe's kind, by which saves name the card

    ENGINE_DESCRIBE(BuyCardsScriptableObj, (), pipePrefab, image, price, idx)
};

}  // namespace QuarnGame

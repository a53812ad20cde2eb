/*
 * Gathers a level's object templates in one behaviour, as public fields without any logic, so that
 * systems can read them from a single place.
 */
#pragma once

#include "game/common/vocabulary.h"

namespace QuarnGame {

/// The templates that a level's systems instantiate.
class PrefabReferences final : public Behaviour {
public:
    ObjectTemplate levelCompletePopup;
    ObjectTemplate levelFailedPopup;
    ObjectTemplate startUI;
    ObjectTemplate fluidPrefab;
    ObjectTemplate moneyMessagePrefab;
    ObjectTemplate stateDebugText;

    // A template added above has to be listed here as well to be part of the description.
    ENGINE_DESCRIBE(PrefabReferences, (Behaviour), levelCompletePopup, levelFailedPopup, startUI,
                    fluidPrefab, moneyMessagePrefab, stateDebugText)
};

}  // namespace QuarnGame

#pragma once

#include "game/common/vocabulary.h"

namespace TheGame {

struct LevelCompleteEvent : IEvent {
    float delay = 0;  ///< seconds until the popup
};

struct LevelFailedEvent : IEvent {
    float delay = 0;  ///< seconds until the popup
};

}  // namespace TheGame

#pragma once

#include "game/common/vocabulary.h"

namespace TheGame::Scripts::UI {

/// A pipe taken from a card and not yet paid for.
struct CreateFromPipeMenuComp : IComponent {
    Entity buyCardButtonEntity = Entity::Null;
    Timer createTimer;  ///< keeps the view from scrolling while the pipe leaves the card row
    int price = 0;

    bool operator==(const CreateFromPipeMenuComp&) const = default;
};

}  // namespace TheGame::Scripts::UI

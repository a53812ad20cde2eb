#pragma once

#include "driver/game.h"

namespace Testing {

/// A pipe of a test board: the name of its template and card, and where it stands.
struct PlacedPipe {
    std::string kind;
    Vector2 position;
};

/// A level made of the real templates, for tests that must not depend on how the game's own levels
/// are tuned. Its one region lies out of reach, so it is never won by accident.
struct TestBoard {
    std::vector<PlacedPipe> pipes{{"tap", {-3, 9}}, {"straight_vertical", {-3, 6}}};
    std::vector<std::string> cards{"straight_vertical", "straight_horizontal", "elbow_up_right",
                                   "elbow_down_left", "crossing"};
    std::vector<int> prices{10, 25, 45};
    int money = 1000;
    Vector2 borderSize{40, 50};
    Vector2 regionCentre{200, 200};
    std::string moreObjects;  ///< members of the scene's "children", each followed by a comma

    /// Makes this board the scene of every level, and opens one of them.
    void OpenIn(Game& game, int levelNo = 2) const;
};

}  // namespace Testing

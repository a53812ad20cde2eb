#pragma once

#include <array>

namespace QuarnGame {

/// The states of a level, which decide what systems run. Also known as `LevelController::States`.
struct LevelStates {
    static constexpr int Start = 0;
    static constexpr int Game = 1;
    static constexpr int Paused = 2;
    static constexpr int LevelCompleted = 3;
    static constexpr int LevelFailed = 4;

    static constexpr std::array All{Start, Game, Paused, LevelCompleted, LevelFailed};
};

}  // namespace QuarnGame

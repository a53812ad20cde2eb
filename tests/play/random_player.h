#pragma once

#include "driver/game.h"
#include "engine/core/random.h"

namespace Testing {

/// Does to the game whatever a hand, a window manager and a struggling machine could, in an order
/// that depends only on the seed. It aims at cards, pipes and buttons often enough to get things
/// done.
class RandomPlayer {
public:
    RandomPlayer(Game& game, int seed);

    void Play(int frames);

private:
    void Act();
    void UsePointer();
    void Interrupt();
    void ChangeLevel();
    Vector2 PickPlace();
    float PickFrameTime();
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }

    template <class T>
    T OneOf(const std::vector<T>& items) {
        return items[random.Range(0, static_cast<int>(items.size()))];
    }

    Game& game;
    Engine::RandomGenerator random;
    bool pressed = false;
    int pace = 1;  ///< one frame in so many has an action
};

}  // namespace Testing

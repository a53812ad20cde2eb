/*
 * Drives the game with seeded random input, frame by frame. A frame may first perform one action,
 * picked by a chain of draws from rare to common, and then sets a random frame time and steps the
 * game. One generator supplies every draw, so adding, removing or reordering a draw changes what a
 * given seed plays from there on.
 */
#include "random_player.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/common/navigation/custom_scene_manager.h"

namespace Testing {

namespace CustomSceneManager = QuarnGame::SceneManagement::CustomSceneManager;
using Engine::HostNotice;

RandomPlayer::RandomPlayer(Game& game, int seed) : game(game), random(seed) {}

void RandomPlayer::Play(int frames) {
    ChangeLevel();
    for (int frame = 0; frame < frames; ++frame) {
        if (OneIn(100)) pace = OneOf<int>({1, 1, 3, 10});
        if (OneIn(pace)) Act();
        game.Host().SetFrameTime(PickFrameTime());
        game.Step();
    }
}

void RandomPlayer::Act() {
    if (OneIn(2000)) {
        game.Relaunch();
        // The next toggle then posts a press, not the release of a button held before the
        // relaunch.
        pressed = false;
    } else if (OneIn(1000)) {
        ChangeLevel();
    } else if (OneIn(150)) {
        Interrupt();
    } else if (OneIn(60)) {
        const auto key =
            static_cast<Engine::Key>(random.Range(0, static_cast<int>(Engine::Key::Count)));
        for (const bool down : {true, false}) game.Host().Post(Engine::KeyChanged{key, down});
    } else {
        UsePointer();
    }
}

void RandomPlayer::UsePointer() {
    if (!OneIn(4)) game.Host().Post(Engine::PointerMoved{PickPlace()});
    if (OneIn(3)) return;
    pressed = !pressed;
    game.Host().Post(Engine::ButtonChanged{Engine::PointerButton::Primary, pressed});
}

void RandomPlayer::Interrupt() {
    const bool minimised = OneIn(2);
    game.Send(minimised ? HostNotice::Paused : HostNotice::FocusLost);
    game.Step(random.Range(0, 3));
    game.Host().Post(minimised ? HostNotice::Resumed : HostNotice::FocusGained);
}

void RandomPlayer::ChangeLevel() {
    const int listed = static_cast<int>(CustomSceneManager::LoadLevelList()->levels.size());
    // The upper bound is exclusive: with 10 levels listed the draw gives 0 to 11, so numbers
    // beyond the list are asked for too.
    CustomSceneManager::LoadLevelScene(OneIn(4) ? game.LevelNo() : random.Range(0, listed + 2));
}

Vector2 RandomPlayer::PickPlace() {
    const Vector2 scatter{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
    const auto pipes = game.Pipes();
    const auto buttons = Engine::FindBehaviours<Engine::Button>();
    if (!buttons.empty() && OneIn(3)) return Game::CentreOf(OneOf(buttons)->GetTransform());
    if (!pipes.empty() && !OneIn(4))
        return game.OnScreen(Game::PositionOf(OneOf(pipes)) + scatter * OneOf<float>({0.3F, 4}));
    return Vector2(270, 480) + scatter * Vector2(300, 510);  // a little past the picture's edges
}

float RandomPlayer::PickFrameTime() {
    constexpr float shortest = 0.001F;
    constexpr float longest = 1;
    if (!OneIn(20)) return random.Range(0.007F, 0.025F);
    // Spreads the draw evenly over orders of magnitude: 0 gives 0.001 s, 0.5 gives about 0.032 s,
    // and values near 1 approach a full second.
    return shortest * std::pow(longest / shortest, random.Value());
}

}  // namespace Testing

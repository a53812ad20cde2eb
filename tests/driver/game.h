#pragma once

#include "game/play/pipes/pipe_comp.h"
#include "game/shell/level/level_controller.h"
#include "support/headless_engine.h"

namespace Testing {

/// The real game on the headless host. It acts as a player does, through the pointer, and looks at
/// the level from outside. Positions are screen pixels unless they are called board points.
class Game : public HeadlessEngine {
public:
    explicit Game(EngineOptions options = {});

    /// Opens the first scene, as the program does, and waits until a level can be played.
    void Boot();
    /// Loads a level directly, and waits until it can be played.
    void Open(int levelNo);
    /// Ends the process the way closing the window does, and boots again on the same data.
    void Relaunch();
    void WaitForLevel();

    Ref<QuarnGame::LevelController> Controller() const;
    template <class T>
    T& GetSystem() const {
        return *Controller()->GetManager().GetSystem<T>();
    }
    int State() const;
    bool IsWon() const { return State() == QuarnGame::LevelStates::LevelCompleted; }
    int LevelNo() const;
    int Money() const;
    int Price() const;

    /// The entities with a `T` and a scene object, in the scene's order.
    template <class T>
    std::vector<Entity> All() const {
        std::vector<Entity> found = BoundEntities();
        std::erase_if(found, [](Entity entity) { return !entity.HasComponent<T>(); });
        return found;
    }
    std::vector<Entity> Pipes() const { return All<TheGame::Scripts::Pipe::PipeComp>(); }

    Vector2 OnScreen(const Vector2& boardPoint) const;
    Vector2 OnBoard(const Vector2& screenPoint) const;
    Vector2 CameraPosition() const;
    /// The board point of an entity on the board.
    static Vector2 PositionOf(Entity entity) { return Vector2(GetTransform(entity)->Position()); }
    /// The middle of a UI object's rectangle.
    static Vector2 CentreOf(Ref<Transform> widget);

    /// The shop's slots, in their order.
    std::vector<Entity> Slots() const;
    Vector2 Card(int slot) const { return CentreOf(GetTransform(Slots().at(slot))); }
    int KindOnCard(int slot) const;
    static Vector2 PauseButton();

    /// Takes a pipe from a card and lets it go with its origin on the board point. Returns the
    /// pipe, which is no longer alive if it merged or was refused.
    Entity Buy(int slot, const Vector2& boardPoint);
    /// Picks a pipe up and lets it go with its origin on the board point.
    void Move(Entity pipe, const Vector2& boardPoint);
    void Reroll();
    /// Presses the pause button and waits for the panel.
    void TogglePause();
    /// Waits for the popup of a won level, presses its button and waits for the next level.
    void Continue();

    /// Needs `EngineOptions::graphics`.
    void SavePicture(const std::string& path);

private:
    std::vector<Entity> BoundEntities() const;
    void CarryTo(Entity pipe, const Vector2& boardPoint);
};

}  // namespace Testing

#pragma once

#include <memory>
#include <optional>

#include "engine/scene/behaviour.h"
#include "game/common/navigation/level_list.h"

/// Knows which level is being played, and moves between levels behind the loading popup.
namespace QuarnGame::SceneManagement::CustomSceneManager {

constexpr float FakeLoadingDuration = 0.5F;  ///< seconds that the popup stays after the load

/// Carries one scene load through, and then destroys its object.
class SceneLoaderMono final : public Engine::Behaviour {
public:
    std::string sceneName;

private:
    void Awake() override;
    void Start() override { StartRoutine(Load()); }
    Engine::Routine Load();

    ENGINE_DESCRIBE(SceneLoaderMono, (Engine::Behaviour))
};

/// Forgets the current level and the lists. It runs before the first scene loads.
void Init();

/// The number that was last asked for, from the moment its scene starts to load.
int CurrentLevelNo();
int LastUnlockedLevel();
/// Unlocks the level after the current one, and saves the player data.
void UnlockNextLevel();

/// Numbers past the end of the list replay its later levels in a fixed, shuffled order.
void LoadLevelScene(int levelNo);
void LoadNextLevel();
void RestartLevel();
void LoadLastUnlockedLevel();
void LoadScene(const std::string& sceneName);

/// Indices into "DefLevelList", separated by commas, to play as levels 1, 2, 3 and so on.
void SetChangedLevelOrder(std::string order);
/// None when no order is set or any piece of it is not a number.
std::optional<std::vector<int>> ParseLevelOrder();
std::shared_ptr<const LevelListScriptable> LoadLevelList();

}  // namespace QuarnGame::SceneManagement::CustomSceneManager

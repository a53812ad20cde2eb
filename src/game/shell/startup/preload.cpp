#include "game/shell/startup/preload.h"

#include "engine/host/application.h"
#include "engine/storage/preferences.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/player_data.h"
#include "game/play/save/level_data.h"
#include "game/shell/services/service_provider.h"
#include "game/shell/services/vibration_manager.h"
#include "lib/save/save_file.h"

namespace QuarnGame {
namespace {

constexpr const char* versionKey = "preload_version";
constexpr int framesPerSecond = 60;
constexpr float splashTime = 0.5F;

Engine::Routine OpenLevelAfterSplash() {
    co_yield Engine::WaitForSeconds{splashTime};
    SceneManagement::CustomSceneManager::LoadLastUnlockedLevel();
}

}  // namespace

int Preload::CurrentVersion() {
    return Engine::Preferences::GetInt(versionKey, NewInstall);
}
void Preload::SetCurrentVersion(int version) {
    Engine::Preferences::SetInt(versionKey, version);
}

void Preload::UpdateVersion(int /*fromVersion*/, int /*toVersion*/) {
    // Both are read before either is wiped, since a file that cannot be read holds back every save.
    PlayerData::Load();
    TheGame::Scripts::LevelData::Load();
    PlayerData::Reset();
    TheGame::Scripts::LevelData::Reset();
}

void Preload::Awake() {
    if (const int stored = CurrentVersion(); stored != buildVersion) {
        if (stored != NewInstall) UpdateVersion(stored, buildVersion);
        // A wipe that the saves held back is made in the next run that can read them.
        if (!::QuarnLib::DataManagement::SaveFile::HoldsBack()) {
            SetCurrentVersion(buildVersion);
            Engine::Preferences::Save();
        }
    }
    Engine::Application::Current().SetTargetFrameRate(framesPerSecond);
    PlayerData::Load();
    VibrationManager::TouchInstance();
    TheGame::Scripts::Services::ServiceProvider::LoadServices();
}

void Preload::Start() {
    StartRoutine(OpenLevelAfterSplash());
}

}  // namespace QuarnGame

#pragma once

#include "game/common/level/game_shared_data.h"
#include "game/common/level/level_settings.h"
#include "game/common/level/prefab_references.h"
#include "game/play/camera/render_canvas_holder_comp.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/save/level_data.h"
#include "scene/camera/camera_comp.h"

namespace TheGame::Scripts::Save {

/// Restores a level in progress when it wakes, and keeps the pipes' records up to date. Up to the
/// tutorial it switches itself off: those levels always start afresh.
class SaveSystem final : public System {
public:
    static constexpr int TutorialLevel = 1;

    void PreAwake() override;
    void Awake() override;

    void SavePipe(Entity pipe);
    void RemovePipe(Entity pipe);

    /// Writes the level to the disk, if this system is active.
    void Save();

private:
    std::vector<PipeSaveInfo> UsableRecords() const;
    bool EarnsMoney(const std::vector<PipeSaveInfo>& records) const;
    void RestoreCamera();
    void Rebuild(const PipeSaveInfo& record);

    Filter<Pipe::PipeComp> initialPipeFilter;
    Filter<Quarn::CameraSystems::CameraComp, CamMovement::RenderCanvasHolderComp, TransformComp>
        camFilter;
    std::shared_ptr<QuarnGame::PipeData> pipeData;
    std::shared_ptr<QuarnGame::ColorData> colorData;
    Ref<QuarnGame::PrefabReferences> prefabReferences;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;

    ENGINE_DESCRIBE(SaveSystem, (System), initialPipeFilter, camFilter, pipeData, colorData,
                    prefabReferences, levelSettings)
};

}  // namespace TheGame::Scripts::Save

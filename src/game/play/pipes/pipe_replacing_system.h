#pragma once

#include "game/common/level/game_shared_data.h"
#include "game/common/level/prefab_references.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_collision_manager.h"
#include "game/play/shop/create_from_pipe_menu_comp.h"

namespace TheGame::Scripts::Pipe {

enum class PipeReplaceStatus { StartHolding, Holding };

/// The pipe that is being dragged, and what letting it go now would do.
struct PipeReplacingComp : IComponent {
    Vector2 inputTargetPos;  ///< where the finger leads it
    Vector2 initialPos;      ///< where a refused drop returns it
    Vector2 snapPos;         ///< where it would be put down
    Vector2 inputToObj;
    PipeReplaceStatus holdStatus = PipeReplaceStatus::StartHolding;
    bool isOnUI = false;
    bool canPlaced = false;  ///< true for a merge too
    bool canSnap = false;
    bool canMerge = false;
    Entity otherPipeEntity = Entity::Null;  ///< the merge partner

    bool operator==(const PipeReplacingComp&) const = default;
};

/// Drags the held pipe: tries it at the nearest opening, and colours the outlines by the outcome.
class PipeReplacingSystem final : public System {
public:
    static constexpr float BounceTime = 0.5F;

    void Update() override;

    /// The move that brings one of the pipe's openings onto the nearest opening of another pipe,
    /// if there is one closer than `radius`.
    Vector3 GetSnapPosToOutputPos(Entity pipe, float radius, bool& canSnap);

private:
    void MarkMergeCandidates();
    void Drag(Entity pipe, PipeReplacingComp& drag, Transform& transform);
    void ColorOutlines(Entity pipe, const PipeReplacingComp& drag, Entity previousPartner) const;

    Filter<PipeComp> pipeFilter;
    Filter<PipeReplacingComp, PipeComp, TransformComp> replacingFilter;
    Filter<PipeComp, Outline::OutlineComp> otherPipes =
        Filter<PipeComp, Outline::OutlineComp>().Exclude<PipeReplacingComp>();
    std::shared_ptr<QuarnGame::ColorData> colorData;
    std::shared_ptr<PipeCollisionManager> pipeManager;
    std::array<Entity, 1000> entitiesBuffer;
    Filter<PipeReplacingComp, PipeComp, UI::CreateFromPipeMenuComp> newCreatePipeFilter;
    Ref<QuarnGame::PrefabReferences> prefabReferences;

    ENGINE_DESCRIBE(PipeReplacingSystem, (System), pipeFilter, replacingFilter, otherPipes,
                    colorData, pipeManager, newCreatePipeFilter, prefabReferences)
};

}  // namespace TheGame::Scripts::Pipe

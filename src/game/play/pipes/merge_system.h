#pragma once

#include "game/common/level/game_shared_data.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/pipes/pipe_replacing_system.h"
#include "game/play/shop/sale.h"

namespace TheGame::Scripts::Merge {

/// A dropped pipe on its flight into its partner.
struct ToMergeEffectComp : IComponent {
    Entity toMergeEntity = Entity::Null;
    Timer timer;
    Vector3 initialPos;
    Vector3 dragStartPos;  ///< where it goes back to if the partner cannot take it after all
    bool bought = false;   ///< it came from a card and was paid for when it was let go
    UI::Sale sale;         ///< what the purchase changed, if it was bought

    bool operator==(const ToMergeEffectComp&) const = default;
};

/// A pipe that another pipe is flying into. It is nobody else's partner until that flight is over.
struct MergeTargetTag : ITag {};

}  // namespace TheGame::Scripts::Merge

namespace TheGame::Scripts::Pipe {

using Merge::ToMergeEffectComp;

/// Flies a dropped pipe into its partner, which then rises one level.
class MergeSystem final : public System {
public:
    void Awake() override;
    void Update() override;

    /// Ends at once every flight into the partner, as if it had run its course.
    void Land(Entity partner);

private:
    void Absorb(Entity partner, Entity dropped);
    void CallOff(Entity dropped, const ToMergeEffectComp& flight, Transform& transform);
    void ShowLevel(const PipeComp& pipe) const;

    Filter<PipeComp> pipeFilter;
    Filter<ToMergeEffectComp, TransformComp> toMergeEffectFilter;
    std::shared_ptr<QuarnGame::ColorData> colorData;
    Filter<PipeReplacingComp, PipeComp, TransformComp> replacingFilter;

    ENGINE_DESCRIBE(MergeSystem, (System), pipeFilter, toMergeEffectFilter, colorData,
                    replacingFilter)
};

}  // namespace TheGame::Scripts::Pipe

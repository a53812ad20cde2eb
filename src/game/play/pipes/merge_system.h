#pragma once

#include <vector>

#include "game/common/level/game_shared_data.h"
#include "game/play/pipes/pipe_comp.h"
#include "game/play/pipes/pipe_replacing_system.h"

namespace TheGame::Scripts::Merge {

/// A dropped pipe on its flight into its partner.
struct ToMergeEffectComp : IComponent {
    Entity toMergeEntity = Entity::Null;
    Timer timer;
    Vector3 initialPos;

    bool operator==(const ToMergeEffectComp&) const = default;
};

}  // namespace TheGame::Scripts::Merge

namespace TheGame::Scripts::Pipe {

using Merge::ToMergeEffectComp;

/// Flies a dropped pipe into its partner, which then rises one level. A pipe whose partner is gone
/// before it arrives takes the partner's place instead, as it is: the purchase of a bought one
/// stands, for the shop has gone on since.
class MergeSystem final : public System {
public:
    void Awake() override;
    void Update() override;

    /// Ends at once every flight into the partner, as if it had run its course.
    void Land(Entity partner);

    /// False for a pipe that is flying into another, or that another is flying into, whose next
    /// level is decided already, and for a bought pipe on its way out unpaid, which would be gone
    /// before a pipe flying into it arrived.
    bool TakesDrops(Entity pipe) const;

private:
    /// Where a flight's partner stood when it was last seen.
    struct PartnerPlace {
        Entity dropped;
        Vector3 position;
    };

    void Absorb(Entity partner, Entity dropped);
    void TakePlace(Entity partner, Entity dropped, const Vector3& position);
    PartnerPlace& PlaceFor(Entity dropped, Entity partner);
    void ShowLevel(const PipeComp& pipe) const;

    Filter<PipeComp> pipeFilter;
    Filter<ToMergeEffectComp, TransformComp> toMergeEffectFilter;
    std::shared_ptr<QuarnGame::ColorData> colorData;
    Filter<PipeReplacingComp, PipeComp, TransformComp> replacingFilter;
    // Kept beside the flights rather than in them, and as few: a partner leaves nothing to read
    // once it is gone.
    std::vector<PartnerPlace> partnerPlaces;

    ENGINE_DESCRIBE(MergeSystem, (System), pipeFilter, toMergeEffectFilter, colorData,
                    replacingFilter)
};

}  // namespace TheGame::Scripts::Pipe

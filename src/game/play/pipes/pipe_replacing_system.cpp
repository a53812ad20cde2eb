/*
 * Drives a pipe while it is dragged. Each frame MarkMergeCandidates highlights the resting pipes
 * that match the held one, and Drag then tries the held pipe at its landing place and shows it
 * under the finger. The verdict is left in PipeReplacingComp, where it stands until the next
 * frame's try. Marking has to run first: ColorOutlines paints the merge partner over the candidate
 * colour, and the opposite order would hide the partner among the other candidates.
 */
#include "game/play/pipes/pipe_replacing_system.h"

#include <algorithm>
#include <limits>

#include "game/common/constants.h"
#include "game/play/camera/camera_movement_system.h"
#include "game/play/fluid/fluid_flow_in_pipe_system.h"
#include "game/play/pipes/game_bound_system.h"
#include "game/play/pipes/merge_system.h"
#include "game/play/pipes/pipe_bounce_system.h"
#include "game/play/pipes/pipe_utils.h"
#include "scene/binding/filter_extensions.h"

namespace TheGame::Scripts::Pipe {
namespace {

using Outline::OutlineComp;

constexpr float bouncePeak = 1.05F;
// Of a pipe's body, what must show above the shop at the lowest view for a player to see it and
// take it up again.
constexpr float shownAboveTheShop = 0.5F;

/// The top of the pipe's body where it stands now.
float BodyTop(const PipeComp& pipe) {
    const Engine::PolygonCollider2D& body = *pipe.meshCollider2D;
    const Engine::Matrix4 toWorld = body.GetTransform()->LocalToWorld();
    // Starting below every number gives the true top of a body that lies wholly under y = 0. A
    // body without points yields minus infinity.
    float top = -std::numeric_limits<float>::infinity();
    for (const Vector2& point : body.Points()) {
        // The offset is local to the body, so it is added before the matrix turns and scales the
        // point. All points are converted, since a turned pipe may have any of them on top.
        top = std::max(top, (toWorld * Engine::Vector4(point + body.Offset(), 0, 1)).y);
    }
    return top;
}

void StartBouncing(Entity entity, const PipeComp& pipe) {
    // This is called every frame for a candidate, so a bounce under way is left alone. Adding it
    // anew would restart its timer each time and the pipe would never get through a bounce.
    if (entity.HasComponent<BouncePipeComp>()) return;
    entity.AddComponent(BouncePipeComp{.initialScale = pipe.defaultScale,
                                       .targetScale = pipe.defaultScale * bouncePeak,
                                       .timer = Timer(PipeReplacingSystem::BounceTime)});
}

void StopBouncing(Entity entity, const PipeComp& pipe) {
    if (!entity.HasComponent<BouncePipeComp>()) return;
    // The bounce may be stopped at any size between the two scales, so the resting scale is put
    // back by hand.
    pipe.modelTransform->SetLocalScale(pipe.defaultScale);
    entity.RemoveComponent<BouncePipeComp>();
}

}  // namespace

void PipeReplacingSystem::Update() {
    MarkMergeCandidates();
    replacingFilter.ForEach(
        [this](Entity pipe, PipeReplacingComp& drag, PipeComp& pipeComp, TransformComp& link) {
            // The exchange reads the old status and stores Holding in one step, so the preparation
            // below runs once per drag, on its first frame.
            if (std::exchange(drag.holdStatus, PipeReplaceStatus::Holding) ==
                PipeReplaceStatus::StartHolding) {
                PipeUtils::PrepareToPipeHolding(pipe, pipeComp);
                manager->GetSystem<FluidFlowInPipeSystem>()->ResetFluidsInPipes(pipe);
            }
            Drag(pipe, drag, *link.transform);
        });
}

void PipeReplacingSystem::MarkMergeCandidates() {
    const MergeSystem& merges = *manager->GetSystem<MergeSystem>();
    // With nothing held both stay -1, which no pipe of a real kind and level matches, so the loop
    // below clears the highlights left from the last drag.
    int heldKind = -1;
    int heldLevel = -1;
    replacingFilter.ForEach([&](PipeReplacingComp&, PipeComp& held, TransformComp&) {
        heldKind = held.pipeTypeIdx;
        heldLevel = held.pipeLevel;
    });
    otherPipes.ForEach([&](Entity entity, PipeComp& pipe, OutlineComp& outline) {
        // Tested before the match, so a pipe of the highest level is no candidate even for its
        // equal. Its outline is left as it is.
        if (pipe.pipeLevel >= colorData->HighestPipeLevel()) {
            StopBouncing(entity, pipe);
        } else if (pipe.pipeLevel == heldLevel && pipe.pipeTypeIdx == heldKind &&
                   merges.TakesDrops(entity)) {
            outline.Show(colorData->mergeableColor);
            StartBouncing(entity, pipe);
        } else {
            outline.Clear();
            StopBouncing(entity, pipe);
        }
    });
}

void PipeReplacingSystem::Drag(Entity pipe, PipeReplacingComp& drag, Transform& transform) {
    const Vector3 offset =
        GetSnapPosToOutputPos(pipe, QuarnGame::Constants::PipeSnapRadius, drag.canSnap);
    drag.snapPos = drag.inputTargetPos + Vector2(offset);

    // The pipe is tried where it would land, but shown under the finger.
    const Entity previousPartner = drag.otherPipeEntity;
    // IsCollide is handed canMerge and otherPipeEntity to fill in, which is why the earlier
    // partner was copied first.
    transform.SetPosition(Vector3(drag.snapPos, 0));
    const bool collides = pipeManager->IsCollide(pipe, colorData->HighestPipeLevel(), drag.canMerge,
                                                 drag.otherPipeEntity);
    // Measured while the pipe is still at the landing place, so that the view test judges the same
    // spot as the collision and bounds tests. For a top at 3.2 it asks about 2.7.
    const float top = BodyTop(pipe.GetComponent<PipeComp>());
    transform.SetPosition(Vector3(drag.inputTargetPos, 0));
    // A partner that takes no drops is only in the way.
    if (drag.canMerge && !manager->GetSystem<MergeSystem>()->TakesDrops(drag.otherPipeEntity)) {
        drag.canMerge = false;
        drag.otherPipeEntity = Entity::Null;
    }
    // A finger on the shop has not left the card it pressed, whatever lies behind the card.
    drag.canMerge = drag.canMerge && !drag.isOnUI;

    // A pipe that the shop covers at every view could not be taken up again.
    const bool outside =
        manager->GetSystem<GameBoundSystem>()->IsPipeOutGameArea(Vector3(drag.snapPos, 0)) ||
        !manager->GetSystem<CamMovement::CameraMovementSystem>()->ShowsAboveTheUi(
            top - shownAboveTheShop);
    // A merge outweighs both an overlap and the bounds, since the pipe goes into its partner and
    // not onto the ground. Otherwise any one of the three refuses the drop.
    drag.canPlaced = drag.canMerge || !(collides || outside || drag.isOnUI);
    ColorOutlines(pipe, drag, previousPartner);
}

void PipeReplacingSystem::ColorOutlines(Entity pipe, const PipeReplacingComp& drag,
                                        Entity previousPartner) const {
    // The partner was remembered from an earlier try and may have been destroyed since.
    if (previousPartner.IsAlive()) {
        const auto& outline = previousPartner.GetComponent<OutlineComp>();
        drag.canMerge ? outline.Show(colorData->mergeColor) : outline.Clear();
    }
    const Color plain = drag.canPlaced ? Engine::Colors::white : colorData->wrongOutlineColor;
    pipe.GetComponent<OutlineComp>().SetColor(drag.canMerge ? colorData->mergeColor : plain);
}

Vector3 PipeReplacingSystem::GetSnapPosToOutputPos(Entity pipe, float radius, bool& canSnap) {
    const int count = Quarn::QuarnEcsIntegration::EntitiesNonAlloc(pipeFilter, entitiesBuffer);
    float best = radius;
    Vector3 offset;
    for (const Ref<Transform> opening : Items(pipe.GetComponent<PipeComp>().pipeInputPositions)) {
        for (const Entity other : std::span(entitiesBuffer).first(count)) {
            // The filter yields the held pipe too. Its own openings are at distance 0 from
            // themselves and would win every time.
            if (other == pipe) continue;
            for (const Ref<Transform> target :
                 Items(other.GetComponent<PipeComp>().pipeInputPositions)) {
                // Only distance counts, not the way the openings face. An opening at (2, 1) and a
                // target at (2.3, 1.4) give the move (0.3, 0.4) of length 0.5, which then only a
                // shorter one replaces.
                const Vector3 move = target->Position() - opening->Position();
                if (const float distance = Engine::Magnitude(move); distance < best) {
                    best = distance;
                    offset = move;
                }
            }
        }
    }
    // The best distance starts at the radius and can only shrink, so being below it means that an
    // opening was found. One at exactly the radius does not count.
    canSnap = best < radius;
    return offset;
}

}  // namespace TheGame::Scripts::Pipe

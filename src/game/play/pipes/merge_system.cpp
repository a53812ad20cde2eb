#include "game/play/pipes/merge_system.h"

#include "game/common/tweening.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_release_system.h"
#include "game/play/pipes/wrong_replacing_effect_system.h"
#include "game/play/save/level_data.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/buy_pipe_system.h"

namespace TheGame::Scripts::Pipe {

void MergeSystem::Awake() {
    pipeFilter.ForEach([this](PipeComp& pipe) {
        if (pipe.bannerColor) ShowLevel(pipe);
    });
}

void MergeSystem::Update() {
    toMergeEffectFilter.ForEach(
        [this](Entity dropped, ToMergeEffectComp& flight, TransformComp& link) {
            const Entity partner = flight.toMergeEntity;
            if (!partner.IsAlive() ||
                partner.GetComponent<PipeComp>().pipeLevel >= colorData->HighestPipeLevel()) {
                CallOff(dropped, flight, *link.transform);
                return;
            }
            flight.timer.Update(DTime::deltaTime);
            link.transform->SetPosition(
                Engine::Lerp(flight.initialPos, GetTransform(partner)->Position(),
                             Easing::SmoothStart2(flight.timer.NormalizedTime())));
            if (flight.timer.Done()) Absorb(partner, dropped);
        });
}

void MergeSystem::Land(Entity partner) {
    toMergeEffectFilter.ForEach(
        [this, partner](Entity dropped, ToMergeEffectComp& flight, TransformComp&) {
            if (flight.toMergeEntity == partner) Absorb(partner, dropped);
        });
}

void MergeSystem::Absorb(Entity partner, Entity dropped) {
    partner.RemoveTag<Merge::MergeTargetTag>();
    auto& pipe = partner.GetComponent<PipeComp>();
    ++pipe.pipeLevel;
    ShowLevel(pipe);
    partner.GetComponent<Outline::OutlineComp>().Clear();
    auto* save = manager->GetSystem<Save::SaveSystem>();
    save->SavePipe(partner);
    save->RemovePipe(dropped);
    dropped.Destroy();
}

// The partner has gone or can rise no further, so the drop is turned away after all, and a purchase
// is taken back whole: the money, the price and the card. Its record goes back at once too, in case
// the level is closed during the slide.
void MergeSystem::CallOff(Entity dropped, const ToMergeEffectComp& flight, Transform& transform) {
    if (flight.toMergeEntity.IsAlive()) flight.toMergeEntity.RemoveTag<Merge::MergeTargetTag>();
    auto* save = manager->GetSystem<Save::SaveSystem>();
    const Vector3 at = transform.Position();
    if (flight.bought) {
        LevelData::Earn(flight.sale.paid);
        manager->GetSystem<UI::BuyPipeSystem>()->TakeBack(flight.sale);
        save->RemovePipe(dropped);
    } else {
        transform.SetPosition(flight.dragStartPos);
        save->SavePipe(dropped);
        transform.SetPosition(at);
    }
    dropped.AddComponent(WrongReplacingComp{});
    PipeReleaseSystem::Refuse(dropped, at, flight.dragStartPos, flight.bought);
    dropped.RemoveComponent<ToMergeEffectComp>();
}

void MergeSystem::ShowLevel(const PipeComp& pipe) const {
    if (pipe.levelText) pipe.levelText->SetText(std::to_string(pipe.pipeLevel));
    if (pipe.bannerColor)
        pipe.bannerColor->SetColor(colorData->pipeLevelColors.at(pipe.pipeLevel - 1));
}

}  // namespace TheGame::Scripts::Pipe

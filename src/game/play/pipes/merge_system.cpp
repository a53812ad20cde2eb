#include "game/play/pipes/merge_system.h"

#include "game/common/tweening.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_utils.h"
#include "game/play/save/save_system.h"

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
                // The partner has gone or can rise no further. The pipe is paid for, so it stays.
                if (partner.IsAlive()) partner.RemoveTag<Merge::MergeTargetTag>();
                dropped.RemoveComponent<ToMergeEffectComp>();
                PipeUtils::PutDown(*manager, dropped, flight.initialPos);
                return;
            }
            flight.timer.Update(DTime::deltaTime);
            link.transform->SetPosition(
                Engine::Lerp(flight.initialPos, GetTransform(partner)->Position(),
                             Easing::SmoothStart2(flight.timer.NormalizedTime())));
            if (flight.timer.Done()) Absorb(partner, dropped);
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

void MergeSystem::ShowLevel(const PipeComp& pipe) const {
    if (pipe.levelText) pipe.levelText->SetText(std::to_string(pipe.pipeLevel));
    if (pipe.bannerColor)
        pipe.bannerColor->SetColor(colorData->pipeLevelColors.at(pipe.pipeLevel - 1));
}

}  // namespace TheGame::Scripts::Pipe

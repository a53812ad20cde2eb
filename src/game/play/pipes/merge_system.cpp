#include "game/play/pipes/merge_system.h"

#include <algorithm>

#include "game/common/tweening.h"
#include "game/play/pipes/outline_comp.h"
#include "game/play/pipes/pipe_utils.h"
#include "game/play/save/save_system.h"
#include "game/play/shop/create_from_pipe_menu_comp.h"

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
            PartnerPlace& place = PlaceFor(dropped, partner);
            if (!partner.IsAlive()) {
                TakePlace(partner, dropped, place.position);
                return;
            }
            place.position = GetTransform(partner)->Position();
            flight.timer.Update(DTime::deltaTime);
            link.transform->SetPosition(
                Engine::Lerp(flight.initialPos, place.position,
                             Easing::SmoothStart2(flight.timer.NormalizedTime())));
            if (flight.timer.Done()) Absorb(partner, dropped);
        });
    std::erase_if(partnerPlaces,
                  [](const PartnerPlace& place) { return !Has<ToMergeEffectComp>(place.dropped); });
}

void MergeSystem::Land(Entity partner) {
    toMergeEffectFilter.ForEach(
        [this, partner](Entity dropped, ToMergeEffectComp& flight, TransformComp&) {
            if (flight.toMergeEntity == partner) Absorb(partner, dropped);
        });
}

// Flights are few and short, so they are looked through rather than marked on their partners,
// where a mark would outlast a flight that ends some other way.
bool MergeSystem::TakesDrops(Entity pipe) const {
    if (pipe.HasComponent<ToMergeEffectComp>() || pipe.HasComponent<UI::CreateFromPipeMenuComp>()) {
        return false;
    }
    bool boundFor = false;
    toMergeEffectFilter.ForEach([&](const ToMergeEffectComp& flight, const TransformComp&) {
        boundFor = boundFor || flight.toMergeEntity == pipe;
    });
    return !boundFor;
}

void MergeSystem::Absorb(Entity partner, Entity dropped) {
    auto& pipe = partner.GetComponent<PipeComp>();
    // Nothing offers a pipe at the top as a partner, nor a pipe that a flight is bound for, so no
    // partner can reach the top while a pipe flies into it. Should one all the same, it stays at
    // the top and keeps its colour rather than rise past the last one.
    pipe.pipeLevel = std::min(pipe.pipeLevel + 1, colorData->HighestPipeLevel());
    ShowLevel(pipe);
    partner.GetComponent<Outline::OutlineComp>().Clear();
    auto* save = manager->GetSystem<Save::SaveSystem>();
    save->SavePipe(partner);
    save->RemovePipe(dropped);
    dropped.Destroy();
}

// The partner was ended by something other than a merge before the pipe arrived. Its place is free
// now and a pipe of its kind fits it, so the pipe is put down there as it is. A purchase stands:
// the shop may have dealt, rerolled or sold since, and a sale taken back would undo those too. A
// record that the partner left behind goes, so that no place is saved twice.
void MergeSystem::TakePlace(Entity partner, Entity dropped, const Vector3& position) {
    dropped.RemoveComponent<ToMergeEffectComp>();
    manager->GetSystem<Save::SaveSystem>()->RemovePipe(partner);
    PipeUtils::PutDown(*manager, dropped, position);
}

// A flight is first seen in the frame of its drop, right after it, while its partner stands.
MergeSystem::PartnerPlace& MergeSystem::PlaceFor(Entity dropped, Entity partner) {
    const auto found = std::ranges::find(partnerPlaces, dropped, &PartnerPlace::dropped);
    if (found != partnerPlaces.end()) return *found;
    const Entity seen = partner.IsAlive() ? partner : dropped;
    return partnerPlaces.emplace_back(
        PartnerPlace{.dropped = dropped, .position = GetTransform(seen)->Position()});
}

void MergeSystem::ShowLevel(const PipeComp& pipe) const {
    if (pipe.levelText) pipe.levelText->SetText(std::to_string(pipe.pipeLevel));
    if (pipe.bannerColor)
        pipe.bannerColor->SetColor(colorData->pipeLevelColors.at(pipe.pipeLevel - 1));
}

}  // namespace TheGame::Scripts::Pipe

#pragma once

#include "game/common/level/level_settings.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/shop/event_trigger_ui_system.h"
#include "game/play/shop/shop_comps.h"
#include "scene/ui/button_comp.h"

namespace TheGame::Scripts::UI {

/// The shop. A pressed card puts its pipe under the finger; the pipe is paid for only once it has
/// been placed or merged. All cards share one price, which rises with every purchase.
class BuyPipeSystem final : public System {
public:
    void Awake() override;
    void Update() override;

    Entity CreatePipe(ObjectTemplate pipePrefab, int price, int cardIdx);

    /// For a pipe that has been paid for: raises the price and deals its slot the next card.
    void RefreshCard(Entity pipe);

    /// Deals a full row.
    void GetNewCardsFromSet();
    void SetNextPrice();
    void SetNextPipe(BuyCardButtonComp& slot);
    /// Folds the picture flat, changes it and unfolds it.
    static void SwitchCardImage(Entity imageEntity, const std::shared_ptr<Engine::Sprite>& sprite);

private:
    using ButtonClickedTag = Quarn::QuarnEcsIntegration::UI::ButtonClickedTag;

    static constexpr Color pipeLockedColor{0.5F, 0.5F, 0.5F};

    void RestoreProgress();
    void Reroll();
    void ShowAffordability();
    Entity TakePressedCards();
    void HandToFinger(Entity pipe);
    void ShowPrices();
    std::shared_ptr<QuarnGame::BuyCardsScriptableObj> DrawCard();
    int RerollPrice() const { return levelSettings->currentPrice / 2; }

    Filter<PipeSelectionMenuComp> pipeSelectionMenuFilter;
    Filter<BuyCardButtonComp, PointerDownComp> buyCardInteractableFilter;
    Filter<BuyCardButtonComp> buyCardClickedFilter =
        Filter<BuyCardButtonComp>().Tag<OnPointerDownTag>();
    Filter<RerollButtonComp> rerollButtonFilter;
    Filter<RerollButtonComp> rerollButtonClickedFilter =
        Filter<RerollButtonComp>().Tag<ButtonClickedTag>();
    Filter<Pipe::PipeComp> selectedPipeFilter =
        Filter<Pipe::PipeComp>().Tag<Pipe::SelectedPipeTag>();
    Filter<Pipe::InputListenerComp, Pipe::PipeInputComp> inputListenerFilter;
    std::shared_ptr<QuarnGame::LevelSettings> levelSettings;
    std::shared_ptr<Pipe::PipeCollisionManager> pipeManager;

    ENGINE_DESCRIBE(BuyPipeSystem, (System), pipeSelectionMenuFilter, buyCardInteractableFilter,
                    buyCardClickedFilter, rerollButtonFilter, rerollButtonClickedFilter,
                    selectedPipeFilter, inputListenerFilter, levelSettings, pipeManager)
};

}  // namespace TheGame::Scripts::UI

#pragma once

#include "engine/scene/scene_object.h"
#include "game/shell/services/ads/ad_handler.h"

namespace TheGame::Scripts::Services::Ads::EditorAd {

/// Shows popups of the game's own in place of advertisements, to try their flow by hand.
class EditorAdHandler final : public IAdHandler {
public:
    void Load() override;
    bool IsShowingAd() const override { return false; }
    void ShowInter(const InterClosedCallback& callback) override;
    /// The popup's first button declines the reward and its second earns it.
    void ShowRewarded(const RewardedCallback& callback) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    Engine::ObjectTemplate interAdPopupPrefab;
    Engine::ObjectTemplate bannerAdPopupPrefab;
    Engine::ObjectTemplate rewardAdPopupPrefab;
    Engine::Ref<Engine::SceneObject> interAdPopup;
    Engine::Ref<Engine::SceneObject> bannerAdPopup;
    Engine::Ref<Engine::SceneObject> rewardAdPopup;
};

}  // namespace TheGame::Scripts::Services::Ads::EditorAd

/*
 * Imitates advertisements with popups made from templates, which Load must have fetched before
 * anything is shown. Interstitial and rewarded popups close themselves on a click and then report
 * through the callback, while a banner stays until HideBanner.
 */
#include "game/shell/services/ads/editor_ad_handler.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/common/names/resources_path.h"

namespace TheGame::Scripts::Services::Ads::EditorAd {
namespace {

using Popup = Engine::Ref<Engine::SceneObject>;

constexpr int popupSortingOrder = 100;

Popup Show(Engine::ObjectTemplate popupTemplate) {
    const Popup popup = Engine::Instantiate(popupTemplate);
    popup->GetBehaviourInChildren<Engine::Canvas>()->SetSortingOrder(popupSortingOrder);
    popup->KeepAcrossLoads();
    return popup;
}

void CloseOnClick(Popup popup, int buttonIndex, const std::function<void()>& then) {
    popup->GetBehavioursInChildren<Engine::Button>()
        .at(buttonIndex)
        ->AddClickListener([popup, then] {
            Engine::Destroy(popup);
            if (then) then();
        });
}

}  // namespace

void EditorAdHandler::Load() {
    Engine::Log::Info("EditorAdHandler - Load");
    interAdPopupPrefab = Engine::Resources::LoadTemplate(ResourcesPath::FakeInterAdPopup);
    bannerAdPopupPrefab = Engine::Resources::LoadTemplate(ResourcesPath::FakeBannerAdPopup);
    rewardAdPopupPrefab = Engine::Resources::LoadTemplate(ResourcesPath::FakeRewardAdPopup);
}

void EditorAdHandler::ShowInter(const InterClosedCallback& callback) {
    interAdPopup = Show(interAdPopupPrefab);
    CloseOnClick(interAdPopup, 0, callback);
}

void EditorAdHandler::ShowRewarded(const RewardedCallback& callback) {
    rewardAdPopup = Show(rewardAdPopupPrefab);
    // Button 0 reports false and button 1 reports true. The lambda around the callback is never
    // empty itself, so the test for an empty callback has to be made inside it.
    for (const bool earned : {false, true}) {
        CloseOnClick(rewardAdPopup, earned ? 1 : 0, [callback, earned] {
            if (callback) callback(earned);
        });
    }
}

void EditorAdHandler::ShowBanner() {
    // A banner that is already up is kept, so repeated requests do not stack.
    if (!bannerAdPopup) bannerAdPopup = Show(bannerAdPopupPrefab);
}

void EditorAdHandler::HideBanner() {
    // Clearing the reference lets the next ShowBanner make a new banner.
    Engine::Destroy(std::exchange(bannerAdPopup, nullptr));
}

}  // namespace TheGame::Scripts::Services::Ads::EditorAd

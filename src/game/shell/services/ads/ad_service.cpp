/*
 * Keeps one handler and the removal flag in run-local state, and passes calls on to that handler.
 * Whichever function is called first builds the state, which reads the saved flag, obtains the
 * handler and loads it.
 */
#include "game/shell/services/ads/ad_service.h"

#include "engine/core/run_local.h"
#include "game/common/player_data.h"
#include "game/shell/services/service_provider.h"

namespace TheGame::Scripts::Services::Ads::AdService {
namespace {

namespace PlayerData = QuarnGame::PlayerData;

struct State {
    bool adsRemoved = PlayerData::AdsRemoved();
    std::unique_ptr<IAdHandler> handler = ServiceProvider::GetAdHandler();

    State() { handler->Load(); }
};

State& Current() {
    return Engine::RunLocal<State>();
}

}  // namespace

IAdHandler& Handler() {
    return *Current().handler;
}
void Load() {
    // Asking for the handler is enough, since building the state loads it.
    Handler();
}

void ShowBanner() {
    if (!Current().adsRemoved) Handler().ShowBanner();
}

void HideBanner() {
    Handler().HideBanner();
}

void ShowInter(const IAdHandler::InterClosedCallback& callback) {
    if (!Current().adsRemoved) Handler().ShowInter(callback);
}

void ShowRewarded(const IAdHandler::RewardedCallback& callback) {
    Handler().ShowRewarded(callback);
}
bool IsShowingAd() {
    return Handler().IsShowingAd();
}

void RemoveAds() {
    // The flag only stops new banners, so one that is already showing has to be hidden here.
    HideBanner();
    Current().adsRemoved = true;
    PlayerData::SetAdsRemoved(true);
    PlayerData::Save();
}

}  // namespace TheGame::Scripts::Services::Ads::AdService

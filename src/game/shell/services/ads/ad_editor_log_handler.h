/*
 * Logs the requests to load and show advertisements. Interstitial and rewarded ones then go on to
 * the base class, which calls their callbacks at once, so the game's flow continues; loading and
 * banners end with the log line.
 */
#pragma once

#include "engine/core/log.h"
#include "game/shell/services/ads/cpi_test_ad_handler.h"

namespace TheGame::Scripts::Services::Ads::EditorAd {

/// Shows nothing, and logs each request.
class AdEditorLogHandler final : public CPITestAdHandler {
public:
    void Load() override { Engine::Log::Info("AdEditor - Load"); }
    void ShowInter(const InterClosedCallback& callback) override {
        Engine::Log::Info("AdEditor - ShowInter");
        CPITestAdHandler::ShowInter(callback);
    }
    void ShowRewarded(const RewardedCallback& callback) override {
        Engine::Log::Info("AdEditor - ShowRewarded");
        CPITestAdHandler::ShowRewarded(callback);
    }
    void ShowBanner() override { Engine::Log::Info("ShowBanner"); }
    void HideBanner() override { Engine::Log::Info("HideBanner"); }
};

}  // namespace TheGame::Scripts::Services::Ads::EditorAd

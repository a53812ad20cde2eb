#pragma once

#include "game/shell/services/ads/ad_handler.h"

namespace TheGame::Scripts::Services::Ads {

/// Shows nothing: every advertisement is over at once, and every reward is earned.
class CPITestAdHandler : public IAdHandler {
public:
    void Load() override {}
    bool IsShowingAd() const override { return false; }
    void ShowInter(const InterClosedCallback& callback) override {
        if (callback) callback();
    }
    void ShowRewarded(const RewardedCallback& callback) override {
        if (callback) callback(true);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace TheGame::Scripts::Services::Ads

/*
 * Sets the interface between the ad service and whichever provider it uses, with results reported
 * through callbacks.
 */
#pragma once

#include <functional>

namespace TheGame::Scripts::Services::Ads {

/// One provider of advertisements. A callback may be empty.
class IAdHandler {
public:
    using InterClosedCallback = std::function<void()>;
    using RewardedCallback = std::function<void(bool rewardEarned)>;

    // Virtual because the service owns its handler through a pointer to this interface.
    virtual ~IAdHandler() = default;

    virtual void Load() = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void ShowInter(const InterClosedCallback& callback) = 0;
    virtual void ShowRewarded(const RewardedCallback& callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace TheGame::Scripts::Services::Ads

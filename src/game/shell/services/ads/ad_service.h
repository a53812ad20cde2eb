#pragma once

#include "game/shell/services/ads/ad_handler.h"

/// Offers advertisements through the one ad handler, honouring the player's removal of them.
namespace TheGame::Scripts::Services::Ads::AdService {

/// Made and loaded on first use.
IAdHandler& Handler();
void Load();

void ShowBanner();
void HideBanner();
/// With ads removed nothing happens, and the callback is not called.
void ShowInter(const IAdHandler::InterClosedCallback& callback);
/// Shown also with ads removed: the player asks for these.
void ShowRewarded(const IAdHandler::RewardedCallback& callback);
bool IsShowingAd();
void RemoveAds();

}  // namespace TheGame::Scripts::Services::Ads::AdService

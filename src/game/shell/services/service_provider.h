#pragma once

#include <memory>
#include <vector>

#include "game/shell/services/ads/ad_handler.h"
#include "game/shell/services/analytics/analytics_handler.h"

/// The one place that decides which providers stand behind the services.
namespace TheGame::Scripts::Services::ServiceProvider {

std::vector<std::unique_ptr<IAnalyticsHandler>> GetAnalyticsHandlers();
std::unique_ptr<Ads::IAdHandler> GetAdHandler();

/// Loads both services and asks for the banner.
void LoadServices();

}  // namespace TheGame::Scripts::Services::ServiceProvider

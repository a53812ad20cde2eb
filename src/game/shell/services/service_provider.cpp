/*
 * Chooses the concrete handlers and starts the services. The getters make new objects on each call
 * and give the caller ownership. Loading analytics leads back here for its handlers; ads follow,
 * and the banner is asked for once they are loaded.
 */
#include "game/shell/services/service_provider.h"

#include "game/shell/services/ads/ad_service.h"
#include "game/shell/services/ads/cpi_test_ad_handler.h"
#include "game/shell/services/analytics/analytics_service.h"
#include "game/shell/services/nimbrel/nimbrel_analytics_handler.h"

namespace TheGame::Scripts::Services::ServiceProvider {

std::vector<std::unique_ptr<IAnalyticsHandler>> GetAnalyticsHandlers() {
    std::vector<std::unique_ptr<IAnalyticsHandler>> handlers;
    // A handler added here is loaded and sent reports in the order of this list.
    handlers.push_back(std::make_unique<NimbrelAnalyticsHandler>());
    return handlers;
}

std::unique_ptr<Ads::IAdHandler> GetAdHandler() {
    return std::make_unique<Ads::CPITestAdHandler>();
}

void LoadServices() {
    AnalyticsService::Load();
    Ads::AdService::Load();
    Ads::AdService::ShowBanner();
}

}  // namespace TheGame::Scripts::Services::ServiceProvider

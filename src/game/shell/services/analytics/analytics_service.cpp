/*
 * Fans level reports out to a list of handlers held in one run-local state. Whichever function is
 * called first builds that state, which takes its handlers from the service provider and loads
 * them before a report can reach them.
 */
#include "game/shell/services/analytics/analytics_service.h"

#include "engine/core/run_local.h"
#include "game/shell/services/service_provider.h"

namespace TheGame::Scripts::Services::AnalyticsService {
namespace {

struct State {
    std::vector<std::unique_ptr<IAnalyticsHandler>> handlers =
        ServiceProvider::GetAnalyticsHandlers();

    // The member initialiser has filled `handlers` before this body runs.
    State() {
        for (const auto& handler : handlers) handler->Load();
    }
};

}  // namespace

const std::vector<std::unique_ptr<IAnalyticsHandler>>& Handlers() {
    return Engine::RunLocal<State>().handlers;
}

void Load() {
    // The list is ignored: asking for it is what builds the state.
    Handlers();
}

void SendLevelStarted(int levelNo) {
    for (const auto& handler : Handlers()) handler->SendLevelStarted(levelNo);
}

void SendLevelComplete(int levelNo) {
    for (const auto& handler : Handlers()) handler->SendLevelComplete(levelNo);
}

void SendLevelFailed(int levelNo) {
    for (const auto& handler : Handlers()) handler->SendLevelFailed(levelNo);
}

}  // namespace TheGame::Scripts::Services::AnalyticsService

#pragma once

#include <memory>
#include <vector>

#include "game/shell/services/analytics/analytics_handler.h"

/// Sends the level reports to every analytics handler, in order.
namespace TheGame::Scripts::Services::AnalyticsService {

/// Made and loaded on first use.
const std::vector<std::unique_ptr<IAnalyticsHandler>>& Handlers();
void Load();

void SendLevelStarted(int levelNo);
void SendLevelComplete(int levelNo);
void SendLevelFailed(int levelNo);

}  // namespace TheGame::Scripts::Services::AnalyticsService

/*
 * Every override builds a short text and hands it to one private helper, which prefixes it and
 * writes it to the engine's info log. No state is kept, so the calls may come in any order;
 * starting level 3 logs `AnalyticsEditor: Level Started 3`.
 */
#pragma once

#include <string>

#include "engine/core/log.h"
#include "game/shell/services/analytics/analytics_handler.h"

namespace TheGame::Scripts::Services {

/// Logs each report instead of sending it.
class AnalyticsEditorHandler final : public IAnalyticsHandler {
public:
    void Load() override { Report("Load"); }
    void SendLevelComplete(int levelNo) override {
        Report("Level Complete " + std::to_string(levelNo));
    }
    void SendLevelFailed(int levelNo) override {
        Report("Level Failed " + std::to_string(levelNo));
    }
    void SendLevelStarted(int levelNo) override {
        Report("Level Started " + std::to_string(levelNo));
    }

private:
    static void Report(const std::string& what) { Engine::Log::Info("AnalyticsEditor: " + what); }
};

}  // namespace TheGame::Scripts::Services

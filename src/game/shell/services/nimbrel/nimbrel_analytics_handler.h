/*
 * Adapts the analytics interface to the wrapper's free functions, passing each level number on
 * unchanged and keeping no state.
 */
#pragma once

#include "game/shell/services/analytics/analytics_handler.h"
#include "game/shell/services/nimbrel/nimbrel_wrapper.h"

/// Passes the level reports to the publisher.
class NimbrelAnalyticsHandler final : public TheGame::Scripts::Services::IAnalyticsHandler {
public:
    // Nothing to prepare, since the wrapper's functions need no call before them.
    void Load() override {}
    void SendLevelComplete(int levelNo) override {
        NimbrelHelper::NimbrelWrapper::SendLevelComplete(levelNo);
    }
    void SendLevelFailed(int levelNo) override {
        NimbrelHelper::NimbrelWrapper::SendLevelFailed(levelNo);
    }
    void SendLevelStarted(int levelNo) override {
        NimbrelHelper::NimbrelWrapper::SendLevelStart(levelNo);
    }
};

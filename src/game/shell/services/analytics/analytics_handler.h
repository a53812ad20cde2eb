/*
 * An abstract interface that lets level reports go to a provider through a base pointer, which is
 * also why the destructor is virtual.
 */
#pragma once

namespace TheGame::Scripts::Services {

/// One provider of analytics.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;

    virtual void Load() = 0;
    virtual void SendLevelComplete(int levelNo) = 0;
    virtual void SendLevelFailed(int levelNo) = 0;
    virtual void SendLevelStarted(int levelNo) = 0;
};

}  // namespace TheGame::Scripts::Services

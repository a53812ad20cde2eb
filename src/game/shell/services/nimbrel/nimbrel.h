#pragma once

#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/reflect/describe.h"

namespace NimbrelSDK {

/// Values that the publisher could set from afar. With no network, each is its default.
class RemoteConfig {
public:
    std::string Get(const std::string& /*key*/, std::string defaultValue) const {
        return defaultValue;
    }
    int GetInt(const std::string& /*key*/, int defaultValue) const { return defaultValue; }
    std::int64_t GetLong(const std::string& /*key*/, std::int64_t defaultValue) const {
        return defaultValue;
    }
};

/// Stands in for the publisher's SDK. Each event becomes one line of JSON in `analytics.jsonl` in
/// the data folder; one that cannot be written is dropped, and the first such in a run is logged.
namespace Nimbrel {

void LevelStarted(int level);
void LevelCompleted(int level);
void LevelFailed(int level);
void Event(const std::string& type, int level);
void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                 const std::string& source);

}  // namespace Nimbrel

}  // namespace NimbrelSDK

/// The SDK's settings asset. The game ships none.
struct NimbrelSettings : Engine::Asset {
    std::string GameID;
    std::string GameSecret;

    ENGINE_DESCRIBE(NimbrelSettings, (), GameID, GameSecret)
};

/// The SDK's bridge to iOS, which has nothing to do in the stand-in.
struct NimbrelIOS {};

/*
 * Forwards level, event and transaction calls to the SDK's functions and reads remote values
 * through a config object made for the call. The two transaction overloads end in the same SDK
 * function; the purchase one first rearranges its arguments and turns the price into a change of
 * balance.
 */
#include "game/shell/services/nimbrel/nimbrel_wrapper.h"

#include "game/shell/services/nimbrel/nimbrel.h"

namespace NimbrelHelper::NimbrelWrapper {

namespace Nimbrel = NimbrelSDK::Nimbrel;
using NimbrelSDK::RemoteConfig;

void SendLevelStart(int levelNo) {
    Nimbrel::LevelStarted(levelNo);
}
void SendLevelComplete(int levelNo) {
    Nimbrel::LevelCompleted(levelNo);
}
void SendLevelFailed(int levelNo) {
    Nimbrel::LevelFailed(levelNo);
}
void SendEvent(const std::string& type, int level) {
    Nimbrel::Event(type, level);
}

void SendTransaction(const std::string& type, int level, std::int64_t amount,
                     std::int64_t finalAmount, const std::string& source) {
    Nimbrel::Transaction(type, level, amount, finalAmount, source);
}

void SendTransaction(const std::string& currencyType, const std::string& itemName, int price,
                     int remainingCurrency, int level) {
    // The price is widened before it is negated, so even the lowest `int` has a valid opposite.
    // The item takes the place of the source: a price of 50 that leaves 200 is recorded as amount
    // -50 and final amount 200.
    Nimbrel::Transaction(currencyType, level, -std::int64_t{price}, remainingCurrency, itemName);
}

std::string GetRemoteString(const std::string& key, const std::string& defaultValue) {
    // A temporary is enough, as the config has no fields to keep between calls.
    return RemoteConfig().Get(key, defaultValue);
}

int GetRemoteInt(const std::string& key, int defaultValue) {
    return RemoteConfig().GetInt(key, defaultValue);
}

std::int64_t GetRemoteLong(const std::string& key, std::int64_t defaultValue) {
    return RemoteConfig().GetLong(key, defaultValue);
}

}  // namespace NimbrelHelper::NimbrelWrapper

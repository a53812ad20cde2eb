#pragma once

#include <cstdint>
#include <string>

/// The game's facade of the publisher's SDK: nothing else talks to it.
namespace NimbrelHelper::NimbrelWrapper {

void SendLevelStart(int levelNo);
void SendLevelComplete(int levelNo);
void SendLevelFailed(int levelNo);
void SendEvent(const std::string& type, int level);

void SendTransaction(const std::string& type, int level, std::int64_t amount,
                     std::int64_t finalAmount, const std::string& source);
/// A purchase: the price is reported as a negative amount.
void SendTransaction(const std::string& currencyType, const std::string& itemName, int price,
                     int remainingCurrency, int level);

std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
int GetRemoteInt(const std::string& key, int defaultValue);
std::int64_t GetRemoteLong(const std::string& key, std::int64_t defaultValue);

}  // namespace NimbrelHelper::NimbrelWrapper

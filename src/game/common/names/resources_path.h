#pragma once

/// The names under which the game asks the engine for resources.
namespace ResourcesPath {

constexpr const char* LoadingPopup = "LoadingPopup";
constexpr const char* DevWindow = "DevWindow";
constexpr const char* FakeBannerAdPopup = "FakeBannerAdPopup";
constexpr const char* FakeInterAdPopup = "FakeInterAdPopup";
constexpr const char* FakeRewardAdPopup = "FakeRewardAdPopup";
constexpr const char* DefLevelList = "DefLevelList";
constexpr const char* Translations = "Translations";

}  // namespace ResourcesPath

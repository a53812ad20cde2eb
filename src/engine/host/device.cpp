/*
 * Forwards each question and request to the host of the running application, which is looked up on
 * every call, so each function throws std::logic_error when no application runs.
 */
#include "engine/host/device.h"

#include "engine/host/application.h"

namespace Engine::Device {
namespace {

Host& CurrentHost() {
    return Application::Current().GetHost();
}

}  // namespace

SystemLanguage Language() {
    return CurrentHost().Info().language;
}

Platform CurrentPlatform() {
    return CurrentHost().Info().platform;
}

bool IsEditor() {
    return CurrentHost().Info().isEditor;
}

bool SupportsHaptics() {
    return CurrentHost().Info().supportsHaptics;
}

void PlayHaptic(HapticImpact impact) {
    // Checked here, so a host without haptics does not get the call.
    if (SupportsHaptics()) CurrentHost().PlayHaptic(impact);
}

void SetCursorVisible(bool visible) {
    CurrentHost().SetCursorVisible(visible);
}

void SetTextEntryActive(bool active) {
    CurrentHost().SetTextEntryActive(active);
}

}  // namespace Engine::Device

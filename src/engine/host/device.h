#pragma once

#include "engine/host/language.h"

namespace Engine {

enum class Platform { Desktop, Android, IOS };

enum class HapticImpact { Light, Medium, Heavy };

/// The machine the application runs on. These need a running `Application`.
namespace Device {

SystemLanguage Language();
Platform CurrentPlatform();

/// Whether the program runs under an authoring tool rather than for a player.
bool IsEditor();

bool SupportsHaptics();

/// Does nothing where haptics are not supported.
void PlayHaptic(HapticImpact impact);

void SetCursorVisible(bool visible);

/// Says that a text field has, or has lost, the caret: brings up the on-screen keyboard or the
/// input method where there is one. `Input::TypedText` carries characters only in between.
void SetTextEntryActive(bool active);

}  // namespace Device
}  // namespace Engine

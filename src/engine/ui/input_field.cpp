/*
 * Holds the typed text and mirrors it into the label and placeholder. Each update first takes the
 * focus from the event system and then the typed input, so only a focused field consumes it.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

constexpr double blinkPeriod = 1;  ///< seconds

}  // namespace

void InputField::SetText(std::string_view value) {
    text = value;
    Show();
}

bool InputField::IsFocused() const {
    const Ref<EventSystem> events = EventSystem::Current();
    return IsRunning() && Interactable() && events && events->Focused() == this;
}

void InputField::Update() {
    SetEditing(IsFocused());
    if (editing) Type(Input::TypedText());
    Show();
}

void InputField::OnDisable() {
    SetEditing(false);
    Show();
}

void InputField::Type(std::string_view typed) {
    for (const char byte : typed) {
        if (byte == '\b') {
            // Removes a whole character, which may be several bytes.
            Utf8::PopBack(text);
        } else if (static_cast<unsigned char>(byte) >= ' ') {
            text += byte;
        }
        lastEditTime = Time::Now();
    }
}

void InputField::SetEditing(bool value) {
    // Update calls this every frame; only a change may reach the device or restart the caret.
    if (editing == value) return;
    editing = value;
    lastEditTime = Time::Now();
    Device::SetTextEntryActive(editing);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->SetText(text);
    label->wrap = false;
    // Shown for the first half of each second since the last edit, so it stays visible during
    // steady typing.
    label->showCaret =
        editing && std::fmod(Time::Now() - lastEditTime, blinkPeriod) < blinkPeriod / 2;
}

}  // namespace Engine

/*
 * Reads and writes an entity's text through whichever of three widget references is set, chosen
 * anew on each call.
 */
#include "scene/ui/text_comp.h"

namespace Quarn::QuarnEcsIntegration::UI {

std::optional<std::string> TextComp::text() const {
    if (const Engine::TextBlock* widget = Widget()) return widget->Text();
    return std::nullopt;
}

void TextComp::SetText(std::string_view value) const {
    // Without a widget the value is dropped and the caller is not told.
    if (Engine::TextBlock* widget = Widget()) widget->SetText(value);
}

Engine::TextBlock* TextComp::Widget() const {
    if (legacyText) return legacyText.Get();
    if (meshText) return meshText.Get();
    // Returned without a test, so the result can be null; both callers check for that.
    return meshUiText.Get();
}

ComponentValue TextSerialized::GetComponentData(World& /*world*/) {
    return TextComp{.legacyText = text, .meshText = meshText, .meshUiText = meshUiText};
}

}  // namespace Quarn::QuarnEcsIntegration::UI

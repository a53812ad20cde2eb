#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_text.h"

namespace Engine {

/// One line of text that the user types after pressing on it, until they press elsewhere.
class InputField final : public Control {
public:
    InputField() { pressedScale = 1; }

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    bool IsFocused() const;

    Ref<TextGraphic> label;    ///< shows the text and the caret
    Ref<Graphic> placeholder;  ///< optional; shown while there is no text

private:
    void Update() override;
    void OnDisable() override;

    void Type(std::string_view typed);
    void SetEditing(bool value);
    void Show();

    std::string text;
    bool editing = false;
    double lastEditTime = 0;

    ENGINE_DESCRIBE(InputField, (Control), text, label, placeholder)
};

}  // namespace Engine

/*
 * Gives one text interface to three kinds of widget, with an authoring class that supplies the
 * references. Reads and writes go through the same private choice, so they reach the same widget
 * as long as the references stay as they are.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/render/text/mesh_text.h"
#include "engine/ui/ui_text.h"
#include "scene/binding/serialized_component.h"

namespace Quarn::QuarnEcsIntegration::UI {

/// An entity's text, in the first of these widgets that exists.
struct TextComp : IComponent {
    // Takes precedence over `meshText`, which precedes `meshUiText`; if several are set, the later
    // ones are neither read nor written.
    Ref<Engine::UiText> legacyText;
    Ref<Engine::MeshText> meshText;
    Ref<Engine::MeshUiText> meshUiText;

    /// None without a widget.
    std::optional<std::string> text() const;
    void SetText(std::string_view value) const;

    bool operator==(const TextComp&) const = default;

private:
    Engine::TextBlock* Widget() const;
};

class TextSerialized final : public SerializedComponent<TextComp> {
public:
    // Becomes `legacyText` in the component; the other two keep their names.
    Ref<Engine::UiText> text;
    Ref<Engine::MeshText> meshText;
    Ref<Engine::MeshUiText> meshUiText;

    ComponentValue GetComponentData(World& world) override;

    ENGINE_DESCRIBE(TextSerialized, (SerializedComponent<TextComp>), text, meshText, meshUiText)
};

}  // namespace Quarn::QuarnEcsIntegration::UI

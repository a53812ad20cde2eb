/*
 * One template holds the whole behaviour, and each concrete class only picks the widget type,
 * which gives every kind a named type that can be registered. The widget is either set beforehand
 * or found on the same scene object by OnValidate, and Start relies on one of the two having
 * happened.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/text/mesh_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/shell/localisation/localization_manager.h"

namespace TheGame::Scripts::Localization {

/// Fills a text widget from the translations, once, when it starts.
template <class Widget>
class LocalizedText : public Engine::Behaviour {
public:
    void OnValidate() override {
        if (!text) text = GetSceneObject()->template GetBehaviour<Widget>();
    }

    Engine::Ref<Widget> text;
    std::string textId = "TEST";
    std::vector<std::string> parameters;

private:
    void Start() override { text->SetText(LocalizationManager::GetText(textId, parameters)); }

    ENGINE_DESCRIBE(LocalizedText, (Engine::Behaviour), text, textId, parameters)
};

class TextLocalizationMono final : public LocalizedText<Engine::UiText> {};
class MeshTextLocalizationMono final : public LocalizedText<Engine::MeshText> {};
class MeshUiTextLocalizationMono final : public LocalizedText<Engine::MeshUiText> {};

}  // namespace TheGame::Scripts::Localization

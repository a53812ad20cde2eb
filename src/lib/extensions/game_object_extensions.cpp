#include "lib/extensions/game_object_extensions.h"

#include "engine/ui/button.h"

namespace QuarnLib::GameObjectExtensions {

Ref<Engine::RectTransform> QrnRectTransform(const SceneObject& go) {
    return go.GetTransform().As<Engine::RectTransform>();
}

void QrnDisableChildButtons(const SceneObject& go) {
    for (const auto button : go.GetBehavioursInChildren<Engine::Button>())
        button->SetEnabled(false);
}

void QrnSetLayerApplyToChildren(const SceneObject& go, int layer) {
    for (const Ref<SceneObject> object : go.Tree()) object->SetLayer(layer);
}

Ref<SceneObject> QrnEmptyChild(const SceneObject& gameObject, std::string name) {
    return SceneObject::Create(std::move(name), gameObject.GetTransform());
}

}  // namespace QuarnLib::GameObjectExtensions

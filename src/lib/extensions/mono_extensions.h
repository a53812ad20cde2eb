#pragma once

#include "lib/extensions/game_object_extensions.h"

/// Shortcuts from a behaviour to its scene object.
namespace QuarnLib::MonoExtensions {

inline Engine::Ref<Engine::RectTransform> QrnRectTransform(const Engine::Behaviour& m) {
    return GameObjectExtensions::QrnRectTransform(*m.GetSceneObject());
}

template <class T>
void RemoveComponent(const Engine::Behaviour& go) {
    GameObjectExtensions::QrnRemoveComponent<T>(*go.GetSceneObject());
}

}  // namespace QuarnLib::MonoExtensions

#pragma once

#include "engine/scene/scene_object.h"

/// Runs the authoring-time hooks of every behaviour in a tree, inactive objects included. Nothing
/// calls them during play.
namespace Engine::Authoring {

void Reset(Ref<SceneObject> root);
void Validate(Ref<SceneObject> root);
void DrawGizmos(Ref<SceneObject> root);

}  // namespace Engine::Authoring

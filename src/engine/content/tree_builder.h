#pragma once

#include <vector>

#include "engine/content/tree_plan.h"

namespace Engine {

// Both make the planned objects outside the scene, all of them before any field is read, so a
// reference may point forward. On a `ContentError` they leave no object behind.

void BuildTemplate(TreePlan& plan);

/// The root of a scene file is no object; its children are the scene's roots.
std::vector<Ref<SceneObject>> BuildScene(TreePlan& plan);

}  // namespace Engine

/*
 * Creates the helper on demand and keeps its reference in a `RunLocal` slot; later calls return
 * that one, and an empty slot leads to a new helper.
 */
#include "lib/debug/quarn_debug_helper.h"

#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace QuarnLib::DebugUtils::QrnDebug {

Engine::Ref<QuarnDebugHelper> QuarnDebugHelper::Helper() {
    auto& helper = Engine::RunLocal<Engine::Ref<QuarnDebugHelper>>();
    if (!helper) {
        const auto object = Engine::SceneObject::Create("Quarn Debug Helper");
        helper = object->AddBehaviour<QuarnDebugHelper>();
        object->KeepAcrossLoads();
    }
    return helper;
}

}  // namespace QuarnLib::DebugUtils::QrnDebug

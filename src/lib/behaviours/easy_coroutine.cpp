/*
 * Creates a scene object, gives it a host behaviour and starts the routine there.
 */
#include "lib/behaviours/easy_coroutine.h"

#include "engine/scene/scene_object.h"

namespace QuarnLib::Utils {

Engine::Ref<EasyCoroutine> EasyCoroutine::Run(Engine::Routine routine, bool dontDestroyOnLoad) {
    const auto object = Engine::SceneObject::Create("EasyCoroutine");
    const auto host = object->AddBehaviour<EasyCoroutine>();
    // The object must outlive a scene load for the routine it hosts to go on.
    if (dontDestroyOnLoad) object->KeepAcrossLoads();
    host->StartRoutine(std::move(routine));
    return host;
}

}  // namespace QuarnLib::Utils

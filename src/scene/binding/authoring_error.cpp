/*
 * Builds one log line that locates a faulty value by scene, object path and behaviour type, then
 * returns normally to the caller.
 */
#include "scene/binding/authoring_error.h"

#include "engine/content/scene_loading.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Quarn::QuarnEcsIntegration {
namespace {

/// The names from the root down, as content spells an object's place.
std::string PathInScene(const Engine::Transform& transform) {
    const Engine::Ref<Engine::Transform> parent = transform.Parent();
    const std::string& name = transform.GetSceneObject()->Name();
    // Recursion puts ancestors first: `Panel` under the root `Popup` gives "Popup/Panel", and a
    // root gives its bare name.
    return parent ? PathInScene(*parent) + "/" + name : name;
}

}  // namespace

void ReportAuthoringError(const Engine::Behaviour& behaviour, std::string_view problem) {
    Engine::Log::Error(Engine::Scenes::CurrentPath() + ": " +
                       PathInScene(*behaviour.GetTransform()) + ": " + behaviour.Type().name +
                       ": " + std::string(problem));
}

}  // namespace Quarn::QuarnEcsIntegration

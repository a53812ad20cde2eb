#include "scene/binding/serialized_component.h"

#include "engine/core/log.h"
#include "lib/reflection/reflection_utils.h"

namespace Quarn::QuarnEcsIntegration {

void SerializedComponent<>::Reset() {
    GameObjectEntity::Require(GetSceneObject());
    ::QuarnLib::Utils::ReflectionUtils::QrnCallWithAttribute<OnResetAttribute>(
        Type(), dynamic_cast<void*>(this), {});
}

void SerializedComponent<>::ApplyDefaults(const Engine::TypeInfo& type, void* component) {
    for (const Engine::MethodInfo& method : type.methods) {
        if (!method.HasMarker(typeid(OnResetAttribute))) continue;
        try {
            const std::shared_ptr<void> copy = type.makeShared();
            type.assign(copy.get(), component);
            type.unbox(component, method.call(copy.get(), {}));
        } catch (const std::exception&) {
            Engine::Log::Error(type.name + "-" + std::string(method.name) +
                               "-Function cannot take any parameters and has to return "
                               "ComponentType struct with default values");
        }
    }
}

}  // namespace Quarn::QuarnEcsIntegration

/*
 * Creates a scene object that gathers the marked fields of a manager's systems. `Tune` passes each
 * system to `Collect`, which looks up the marked names and files each field in the list that
 * `ListFor` picks by type.
 */
#include "lib/tuning/tune_mono.h"

#include <cassert>

#include "engine/scene/scene_object.h"

namespace QuarnLib::Tune {

Engine::Ref<TuneMono> TuneMono::Tune(Quarn::Ecs::SystemManager& systemManager) {
    const auto tuner = Engine::SceneObject::Create("--- TUNE ---")->AddBehaviour<TuneMono>();
    tuner->systemManager = &systemManager;
    for (Quarn::Ecs::System* system : systemManager.systems) tuner->Collect(*system);
    return tuner;
}

void TuneMono::Collect(Quarn::Ecs::System& system) {
    // A cross-cast: the mark is a separate base class, so systems without it give null and are
    // skipped.
    const auto* marks = dynamic_cast<const TuneAttribute*>(&system);
    if (!marks) return;
    assert(marks->TunedType().id == typeid(system));
    for (const std::string_view name : marks->TunedNames()) {
        // `dynamic_cast<void*>` yields the start of the whole object, since the `System` base may
        // sit at a different address inside it.
        const auto field = marks->TunedType().FindField(name, dynamic_cast<void*>(&system));
        assert(field);
        if (field.info->isStatic) continue;
        if (auto* list = ListFor(field.info->type().id)) list->push_back({field, &system});
    }
}

std::vector<TunedValue>* TuneMono::ListFor(std::type_index type) {
    if (type == typeid(float)) return &floatValues;
    if (type == typeid(int)) return &intValues;
    if (type == typeid(bool)) return &boolValues;
    if (type == typeid(Engine::Vector3)) return &vector3Values;
    if (type == typeid(Engine::Vector2)) return &vector2Values;
    return nullptr;
}

}  // namespace QuarnLib::Tune

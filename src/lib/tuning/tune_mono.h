#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/scene/behaviour.h"
#include "lib/tuning/tune_attribute.h"

namespace QuarnLib::Tune {

/// A marked field, and the system that owns it.
struct TunedValue {
    Engine::TypeInfo::Found<Engine::FieldInfo> fieldInfo;
    Quarn::Ecs::System* system = nullptr;
};

/// The tunable fields of a manager's systems, by type. They last as long as the manager does.
class TuneMono final : public Engine::Behaviour {
public:
    static Engine::Ref<TuneMono> Tune(Quarn::Ecs::SystemManager& systemManager);

    Quarn::Ecs::SystemManager* systemManager = nullptr;
    std::vector<TunedValue> floatValues;
    std::vector<TunedValue> intValues;
    std::vector<TunedValue> boolValues;
    std::vector<TunedValue> vector3Values;
    std::vector<TunedValue> vector2Values;

private:
    void Collect(Quarn::Ecs::System& system);
    /// Null for a type that cannot be tuned.
    std::vector<TunedValue>* ListFor(std::type_index type);
};

}  // namespace QuarnLib::Tune

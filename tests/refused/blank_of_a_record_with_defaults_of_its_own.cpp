// Must not compile: a slot never written would hold a knot to no entity, where every other entity
// field of a blank is entity 0 of generation 0.
#include "ecs/dynamic_array.h"
#include "ecs/entity.h"
#include "ecs/markers.h"

/// Not an aggregate, since it has a constructor.
struct Knot {
    Knot() = default;
    explicit Knot(Quarn::Ecs::Entity to) : to(to) {}

    Quarn::Ecs::Entity to = Quarn::Ecs::Entity::Null;
};

struct RopeComp : Quarn::Ecs::IComponent {
    Knot knot;
};

Quarn::Ecs::DynamicArray<RopeComp> ropes(1);

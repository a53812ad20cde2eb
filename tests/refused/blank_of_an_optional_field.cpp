// Must not compile: a slot never written would hold a best score of 0, not none.
#include <optional>

#include "ecs/dynamic_array.h"
#include "ecs/markers.h"

struct ScoreComp : Quarn::Ecs::IComponent {
    std::optional<int> best;
};

Quarn::Ecs::DynamicArray<ScoreComp> scores(1);

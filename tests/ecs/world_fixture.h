#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "ecs/debug_name_comp.h"
#include "ecs/ecs.h"
#include "ecs/registry/id_managers.h"
#include "ecs/registry/type_manager.h"
#include "engine/core/log.h"

namespace Quarn::Ecs {

using testing::ElementsAre;
using testing::IsEmpty;

struct CountComp : IComponent {
    int value = 0;

    bool operator==(const CountComp&) const = default;
};

/// Owns heap memory, so the sanitizers see a row that is lost, freed twice or read after a move.
struct ListComp : IComponent {
    std::vector<int> values;
};

/// Too large to lie inside a `ComponentValue`.
struct WideComp : IComponent {
    std::array<int, 64> padding{};
    std::string text;
};

struct RedTag : ITag {};
struct BlueTag : ITag {};

/// Stand-ins that fill a program's lists.
template <int N>
struct SpareComp : IComponent {
    int value = N;
};
template <int N>
struct SpareTag : ITag {};

/// Lists the types above; the spare tags push red and blue onto both sides of a word's end.
void ListTestTypes();

/// A fresh world over the test types, with the log captured.
class EcsTest : public testing::Test {
protected:
    EcsTest() : world(ListTypesAndGetCapacity()) { log.Clear(); }

    template <class... Filters>
    void Bind(Filters&... filters) {
        (binder.Bind(filters), ...);
    }

    Entity NewCount(int value) {
        const Entity entity = world.NewEntity();
        entity.AddComponent(CountComp{.value = value});
        return entity;
    }

    static std::vector<int> ValuesOf(const Filter<CountComp>& filter) {
        std::vector<int> values;
        filter.ForEach([&](CountComp& count) { values.push_back(count.value); });
        return values;
    }

    Engine::LogCapture log;
    World world;
    FilterBinder binder{world};

private:
    static int ListTypesAndGetCapacity() {
        ListTestTypes();
        return 4;
    }
};

}  // namespace Quarn::Ecs

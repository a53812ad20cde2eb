#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "ecs/registry/type_ids.h"
#include "ecs/storage/component_pool.h"

namespace Quarn::Ecs {

/// What the registry needs of one component or tag type.
struct ListedType {
    std::type_index type;
    int* id;
    bool* assigned;
    ComponentPoolType poolType = nullptr;  ///< null for a tag

    bool operator==(const ListedType& other) const { return type == other.type; }
};

/// Component types and tag types, each in id order. A layer makes its lists in one source file,
/// where the pools are then compiled, and the program joins them:
///
///     TypeManager::SetTypes(SceneTypes() + TypeLists::Of<PipeComp, FluidComp, StaticPipeTag>());
struct TypeLists {
    std::vector<ListedType> components;
    std::vector<ListedType> tags;

    /// Sorts the types into the two lists by their markers.
    template <class... Types>
    static TypeLists Of() {
        TypeLists lists;
        (lists.Append<Types>(), ...);
        return lists;
    }

    friend TypeLists operator+(TypeLists first, const TypeLists& second);
    bool operator==(const TypeLists&) const = default;

private:
    template <ComponentType T>
    void Append() {
        components.push_back(
            {typeid(T), &ComponentId<T>::id, &ComponentId<T>::assigned, ComponentPool<T>::Create});
    }

    template <TagType T>
    void Append() {
        tags.push_back({typeid(T), &TagId<T>::id, &TagId<T>::assigned});
    }
};

/// The program's component and tag types. They belong to the process, not to a world.
namespace TypeManager {

/// Called before the first world is made. The same lists again change nothing; different ones
/// renumber everything, so no world or filter may outlive that. Throws `std::invalid_argument`
/// when a type is listed twice.
void SetTypes(const TypeLists& lists);

const std::vector<ListedType>& GetComponentTypes();
const std::vector<ListedType>& GetTagTypes();

}  // namespace TypeManager

}  // namespace Quarn::Ecs

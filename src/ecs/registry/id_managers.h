#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "ecs/component_value.h"
#include "ecs/storage/i_component_pool.h"

// Ids for code that knows a type only at run time; typed code uses `ComponentIdOf` and `TagIdOf`.
// Every operation builds its registry if need be. An unlisted type throws `std::invalid_argument`,
// an id out of range `std::out_of_range`.

namespace Quarn::Ecs {

namespace ComponentIdManager {

/// Numbers the component types and logs their count, the first time.
void Init();
int NumberOfComponents();
std::type_index GetComponentType(int componentId);
int GetComponentId(std::type_index type);
std::vector<int> GetComponentIds(std::span<const std::type_index> types);
std::vector<int> GetComponentIds(std::span<const ComponentValue> values);
ComponentPoolType GetComponentPoolType(int componentId);
/// Each name is followed by a comma.
std::string GetComponentNames(std::span<const int> componentIds);

}  // namespace ComponentIdManager

namespace TagIdManager {

/// Numbers the tag types and logs their count, the first time.
void Init();
int NumberOfTags();
std::type_index GetTagType(int tagId);
int GetTagId(std::type_index type);
std::vector<int> GetTagIds(std::span<const std::type_index> types);
std::string GetTagName(int tagId);
/// Each name is followed by a comma.
std::string GetTagNames(std::span<const int> tagIds);

}  // namespace TagIdManager

/// Makes an empty pool for a component type.
struct ComponentPoolProvider {
    std::unique_ptr<IComponentPool> CreatePool(std::type_index componentType) const;
};

}  // namespace Quarn::Ecs

#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <typeindex>

#include "ecs/markers.h"

namespace Quarn::Ecs {

class Archetype;
class ComponentValue;
class World;

/// A slot of a world's entity table, and which of the slot's occupants is meant.
struct EntityId {
    int idx = 0;
    int generationId = 0;

    bool operator==(const EntityId&) const = default;
};

/// The handle of an entity: a small value, copied freely. Its operations are those of `World`, and
/// its templates come with "ecs/world.h".
///
/// A default handle is neither alive nor null: a field that means "no entity" starts as
/// `Entity::Null`. Without a world, a handle can only be tested, compared, hashed and printed.
struct Entity {
    static const Entity Null;

    EntityId id;
    World* world = nullptr;

    constexpr Entity() = default;
    constexpr Entity(World* world, int idx, int generationId)
        : id{idx, generationId}, world(world) {}

    /// The world is not compared.
    bool operator==(const Entity& other) const { return id == other.id; }
    int GetHashCode() const;

    bool IsAlive() const;
    bool IsNull() const { return *this == Null; }
    std::string ToString() const;

    void SetName(std::string name) const;
    std::string GetName() const;

    void Destroy() const;
    Archetype* GetArchetype() const;

    template <ComponentType T>
    inline void AddComponent(T componentValue = {}) const;
    template <ComponentType T>
    inline void RemoveComponent() const;
    template <ComponentType T>
    inline T& GetComponent() const;
    template <ComponentType T>
    inline bool HasComponent() const;

    template <TagType T>
    inline void AddTag() const;
    template <TagType T>
    inline void RemoveTag() const;
    template <TagType T>
    inline bool HasTag() const;

    void AddComponents(std::span<const ComponentValue> componentValues) const;
    void RemoveComponents(std::span<const std::type_index> componentTypes) const;
    void AddTags(std::span<const std::type_index> tagTypes) const;
    void RemoveTags(std::span<const std::type_index> tagTypes) const;
    void AddTagAndComponents(std::span<const ComponentValue> componentValues,
                             std::span<const int> componentIds, std::span<const int> tagIds) const;
    void AddTagAndComponents(std::span<const ComponentValue> componentValues,
                             std::span<const std::type_index> tagTypes) const;
};

inline constexpr Entity Entity::Null{nullptr, -1, -1};

}  // namespace Quarn::Ecs

template <>
struct std::hash<Quarn::Ecs::Entity> {
    std::size_t operator()(const Quarn::Ecs::Entity& entity) const {
        return static_cast<unsigned>(entity.GetHashCode());
    }
};

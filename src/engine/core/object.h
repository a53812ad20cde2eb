#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Names one object for ever: a slot of the object table, and which of its occupants is meant.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing

    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Ref` can point at: scene objects, transforms and behaviours.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// A number that stays with this object and is not given to the next ones.
    int InstanceId() const { return static_cast<int>(id.generation); }

    /// The object with that id, or null once it has been destroyed.
    static Object* Find(ObjectId id) {
        if (id.slot >= slots.size()) return nullptr;
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    /// How many objects exist.
    static int Count() { return static_cast<int>(slots.size() - freeSlots.size()); }

protected:
    Object();

    /// Turns every reference to this object null, ahead of the release of its memory.
    void Retire();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    // The table outlasts a run, so that a reference left over from one is null in the next.
    static constinit inline std::vector<Slot> slots;
    static constinit inline std::vector<std::uint32_t> freeSlots;
    static constinit inline std::uint32_t lastGeneration = 0;

    ObjectId id;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/collider_base.h"

namespace Engine {

/// Two colliders that touch.
struct Contact {
    Ref<ColliderBase> first;
    Ref<ColliderBase> second;
    Vector3 point;
    Vector3 normal;  ///< from the second toward the first
    bool isTrigger = false;

    /// The same contact from the second collider's side.
    Contact Reversed() const { return {second, first, point, -normal, isTrigger}; }
};

/// Compares what touches after a step with what touched after the one before. A pair counts once,
/// however many of its pieces touch, and is not disturbed when the solver makes its shapes anew.
class ContactLog {
public:
    void BeginStep();
    void Add(ColliderBase& first, ColliderBase& second, const Vector3& point,
             const Vector3& normal);
    void EndStep();

    // Both in the order in which the colliders were switched on.
    const std::vector<Contact>& Ended() const { return ended; }
    const std::vector<Contact>& Begun() const { return begun; }

private:
    struct Entry {
        std::tuple<std::uint64_t, std::uint64_t, bool> key;
        Contact contact;
    };

    static void FindMissing(const std::vector<Entry>& of, const std::vector<Entry>& from,
                            std::vector<Contact>& missing);

    std::vector<Entry> current;
    std::vector<Entry> previous;
    std::vector<Contact> ended;
    std::vector<Contact> begun;
};

}  // namespace Engine

/*
 * Finds which contacts began and ended by comparing the sorted lists of two steps. Each step needs
 * `BeginStep`, then its `Add` calls, then `EndStep`.
 */
#include "engine/physics/contact_log.h"

#include <algorithm>

namespace Engine {

void ContactLog::BeginStep() {
    std::swap(current, previous);
    current.clear();
}

void ContactLog::Add(ColliderBase& first, ColliderBase& second, const Vector3& point,
                     const Vector3& normal) {
    // Lower serial first, so a pair has one key whichever way round it is reported.
    if (first.serial > second.serial) return Add(second, first, point, -normal);
    const bool isTrigger = first.IsTrigger() || second.IsTrigger();
    current.push_back(
        {{first.serial, second.serial, isTrigger}, {&first, &second, point, normal, isTrigger}});
}

void ContactLog::EndStep() {
    // Both `unique` and `FindMissing` rely on this order.
    std::ranges::sort(current, {}, &Entry::key);
    const auto samePair = [](const Entry& a, const Entry& b) { return a.key == b.key; };
    current.erase(std::unique(current.begin(), current.end(), samePair), current.end());
    FindMissing(previous, current, ended);
    FindMissing(current, previous, begun);
}

// Walks both lists once. From pairs (1,2), (1,3) to (1,3), (2,3), the first has ended and the last
// has begun.
void ContactLog::FindMissing(const std::vector<Entry>& of, const std::vector<Entry>& from,
                             std::vector<Contact>& missing) {
    missing.clear();
    auto match = from.begin();
    for (const Entry& entry : of) {
        while (match != from.end() && match->key < entry.key) ++match;
        if (match == from.end() || match->key != entry.key) missing.push_back(entry.contact);
    }
}

}  // namespace Engine

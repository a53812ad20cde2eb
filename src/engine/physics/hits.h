#pragma once

#include <span>

#include "engine/physics/collider_base.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Fills a caller's buffer with the colliders that one query finds, each once.
template <class Collider>
class Hits {
public:
    /// `query` is a number that no earlier query has had.
    Hits(std::span<Ref<Collider>> buffer, LayerMask mask, std::uint64_t query)
        : buffer(buffer), mask(mask), query(query) {}

    /// Whether the collider is worth an exact test.
    bool Wants(const ColliderBase& collider) const {
        return mask.Contains(collider.Layer()) && collider.lastQuery != query && !IsFull();
    }

    void Add(Collider& collider) {
        collider.lastQuery = query;
        buffer[count++] = &collider;
    }

    LayerMask Mask() const { return mask; }
    bool IsFull() const { return count == buffer.size(); }
    int Count() const { return static_cast<int>(count); }

private:
    std::span<Ref<Collider>> buffer;
    LayerMask mask;
    std::uint64_t query;
    std::size_t count = 0;
};

}  // namespace Engine

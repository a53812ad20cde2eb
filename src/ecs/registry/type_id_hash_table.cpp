/*
 * Spreads types over a fixed number of buckets by hash code and compares the types within a
 * bucket, so colliding hashes do no harm.
 */
#include "ecs/registry/type_id_hash_table.h"

#include <cassert>
#include <stdexcept>

#include "engine/reflect/type_info.h"

namespace Quarn::Ecs {

void TypeIdHashTable::Add(std::type_index type, int id) {
    assert(!buckets.empty());
    buckets[BucketOf(type)].push_back({type, id});
}

int TypeIdHashTable::GetId(std::type_index type) const {
    // Without buckets the remainder in `BucketOf` would divide by zero.
    if (!buckets.empty()) {
        for (const Node& node : buckets[BucketOf(type)]) {
            if (node.type == type) return node.id;
        }
    }
    throw std::invalid_argument(Engine::FullTypeName(type) +
                                " is not among the types given to TypeManager::SetTypes");
}

}  // namespace Quarn::Ecs

#pragma once

#include <typeindex>
#include <vector>

namespace Quarn::Ecs {

/// Finds a type's id for code that knows the type only at run time. It never rehashes.
class TypeIdHashTable {
public:
    explicit TypeIdHashTable(int nBuckets) : buckets(nBuckets) {}

    /// Of two ids for one type the first holds.
    void Add(std::type_index type, int id);
    /// Throws `std::invalid_argument` for a type that was not added.
    int GetId(std::type_index type) const;

private:
    struct Node {
        std::type_index type;
        int id;
    };

    std::size_t BucketOf(std::type_index type) const { return type.hash_code() % buckets.size(); }

    std::vector<std::vector<Node>> buckets;
};

}  // namespace Quarn::Ecs

#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace QuarnLib {

/// Recycles lists, last in first out, so that short-lived components can carry one without
/// allocating. It does not track what it has handed out.
template <class T>
class ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    ListPool(int poolCapacity, int listCapacity) : listCapacity(listCapacity) {
        pool.reserve(poolCapacity);
    }

    List Get() {
        if (pool.empty()) return NewList();
        List list = std::move(pool.back());
        pool.pop_back();
        return list;
    }

    void Release(List list) {
        list->clear();
        ReleaseWithoutClear(std::move(list));
    }

    void ReleaseWithoutClear(List list) { pool.push_back(std::move(list)); }

private:
    List NewList() const {
        List list = std::make_shared<std::vector<T>>();
        list->reserve(listCapacity);
        return list;
    }

    std::vector<List> pool;
    int listCapacity;
};

}  // namespace QuarnLib

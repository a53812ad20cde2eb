#pragma once

#include <cstddef>

namespace Testing {

/// How many blocks this thread has taken from the heap so far.
std::size_t AllocationCount();

/// How many blocks `work` takes from the heap.
template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace Testing

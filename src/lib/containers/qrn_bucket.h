#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"

/// A bag that is drawn from without replacement and refills when it runs empty, so that each cycle
/// gives every element exactly as often as it was added. Drawing from a bag that was never filled
/// throws `std::out_of_range`.
template <class T>
class QrnBucket {
public:
    /// The element joins the current cycle. A negative `number` counts as one, and 0 as none.
    void Add(const T& element, int number) {
        if (number == 0) return;
        list.push_back({element, number});
        pickList.push_back({element, number});
    }

    T PickRandom() {
        if (buffer) return *std::exchange(buffer, std::nullopt);
        if (pickList.empty()) Reset();

        const int index = Engine::Random::Range(0, static_cast<int>(pickList.size()));
        Element& entry = pickList.at(index);
        T element = entry.element;
        if (entry.number > 1) {
            --entry.number;
        } else {
            pickList.erase(pickList.begin() + index);
        }
        return element;
    }

    /// What `PickRandom` will give next.
    T Peek() {
        if (!buffer) buffer = PickRandom();
        return *buffer;
    }

    /// Begins a new cycle. An element that was peeked at still comes first.
    void Reset() { pickList = list; }

private:
    struct Element {
        T element;
        int number;  ///< draws left
    };

    std::vector<Element> pickList;  ///< what the current cycle has left
    std::vector<Element> list;      ///< a whole cycle
    std::optional<T> buffer;        ///< drawn ahead by `Peek`
};

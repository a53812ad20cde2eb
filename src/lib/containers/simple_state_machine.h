#pragma once

#include <functional>
#include <utility>

#include "lib/containers/ordered_dictionary.h"

namespace QuarnLib::DataStructures {

/// A table of transitions between states `T1`, fired by actions `T2`. It starts in `T1{}`, which
/// must be added like any other state. Adding a state or a transition twice throws
/// `std::invalid_argument`; using a state that was not added throws `std::out_of_range`.
template <class T1, class T2>
class SimpleStateMachine {
public:
    /// Runs while the old state is still the current one. May be empty.
    using TransitionCallback = std::function<void(const T1& from, const T1& to)>;

    const T1& CurrentState() const { return currentState; }

    void AddState(const T1& s) { states.Add(s, {}); }

    void AddTransition(const T1& fromState, const T1& toState, const T2& action,
                       TransitionCallback OnTransition = {}) {
        states.At(fromState).Add(action, {toState, std::move(OnTransition)});
    }

    /// From each state added so far, but for `toState` itself.
    void AddTransitionFromAnyState(const T1& toState, const T2& action,
                                   const TransitionCallback& OnTransition = {}) {
        for (const auto& [state, transitions] : states) {
            if (state != toState) AddTransition(state, toState, action, OnTransition);
        }
    }

    /// False, with nothing changed, when the current state has no transition for the action.
    bool Action(const T2& action) {
        const Transition* transition = states.At(currentState).Find(action);
        if (!transition) return false;
        if (transition->callback) transition->callback(currentState, transition->target);
        currentState = transition->target;
        return true;
    }

private:
    struct Transition {
        T1 target;
        TransitionCallback callback;
    };
    using State = OrderedDictionary<T2, Transition>;

    OrderedDictionary<T1, State> states;
    T1 currentState{};
};

}  // namespace QuarnLib::DataStructures

#pragma once

#include <memory>
#include <vector>

#include "ecs/routines/sequence.h"

namespace QuarnLib::Coroutines {

class CoroutineManager;
class Routine;

namespace RoutineExtensions {

void Stop(const Routine& routine);
/// True from its start until it ends or is stopped.
bool IsRunning(const Routine& routine);

}  // namespace RoutineExtensions

/// The handle of a started routine. It stays safe to use after the routine, or its manager, is
/// gone. A default handle stands for no routine.
class Routine {
private:
    friend class CoroutineManager;
    friend void RoutineExtensions::Stop(const Routine&);
    friend bool RoutineExtensions::IsRunning(const Routine&);

    struct State {
        Sequence routine;
        CoroutineManager* coroutineManager;
        bool running = true;
    };

    std::shared_ptr<State> state;
};

/// Steps the routines of one system, once each per pass, in the order they were started. A step
/// may start and stop routines, its own included.
class CoroutineManager {
public:
    CoroutineManager() = default;
    CoroutineManager(const CoroutineManager&) = delete;
    CoroutineManager& operator=(const CoroutineManager&) = delete;
    ~CoroutineManager() { StopAll(); }

    /// Runs no step. A routine started during a pass takes its first one in that pass.
    Routine StartCoroutine(Sequence sequence);
    /// Does nothing unless the routine is running here.
    void StopCoroutine(const Routine& routine);
    void StopAll();

    /// One pass. An exception from a step ends it.
    void Update();

    int Count() const { return static_cast<int>(routines.size()); }
    bool Running() const { return Count() > 0; }

private:
    std::vector<Routine> routines;
    int nextInPass = 0;
};

}  // namespace QuarnLib::Coroutines

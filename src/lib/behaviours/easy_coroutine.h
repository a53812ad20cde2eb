#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace QuarnLib::Utils {

/// A host for a routine that has no behaviour of its own.
class EasyCoroutine final : public Engine::Behaviour {
public:
    /// Starts it on a new object, which stays after it ends. The host runs nothing else, so it is
    /// the routine's handle: `StopAllRoutines` stops it.
    static Engine::Ref<EasyCoroutine> Run(Engine::Routine routine, bool dontDestroyOnLoad);
};

}  // namespace QuarnLib::Utils

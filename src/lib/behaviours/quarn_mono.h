#pragma once

#include "engine/scene/behaviour.h"

namespace QuarnLib::Mono {

/// A base for behaviours; it adds nothing.
class QuarnMono : public Engine::Behaviour {
protected:
    QuarnMono() = default;
};

}  // namespace QuarnLib::Mono

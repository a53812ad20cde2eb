#pragma once

#include "engine/scene/behaviour.h"

namespace QuarnLib::Mono {

/// Marks an object as a character.
class CharacterMono final : public Engine::Behaviour {};

}  // namespace QuarnLib::Mono

#pragma once

#include "engine/scene/behaviour.h"

namespace TheGame::Scripts::Decoration {

/// Marks the picture of a shop card.
class BuyCardContentMono final : public Engine::Behaviour {};

}  // namespace TheGame::Scripts::Decoration

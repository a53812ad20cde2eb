#pragma once

#include "game/common/vocabulary.h"

namespace TheGame::Scripts::WorldGrid {

/// Marks a place on the board. No system reads it.
struct WorldGridPositionComp : IComponent {};

class WorldGridPositionSerialized final : public SerializedComponent<WorldGridPositionComp> {};

}  // namespace TheGame::Scripts::WorldGrid

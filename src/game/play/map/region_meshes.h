#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/mesh.h"

/// Turns the few corners of a region into land that looks grown rather than ruled.
namespace TheGame::Scripts::WorldMap::RegionMeshes {

/// The edge of the field, counter-clockwise: rounded at the corners, gently winding between them,
/// and drawn in a little. The winding depends on the place alone, so regions that share a side keep
/// an even path between them. Throws `std::invalid_argument` when the corners enclose nothing.
std::vector<Engine::Vector2> FieldEdge(std::span<const Engine::Vector2> corners);

/// A strip around the edge. Its v is the distance that is left to its outer side.
std::shared_ptr<Engine::Mesh> Band(std::span<const Engine::Vector2> edge, float width);

/// A quad for each plant, scattered inside the edge. The whole part of u is twice the plant's kind.
std::shared_ptr<Engine::Mesh> Plants(std::span<const Engine::Vector2> edge);

}  // namespace TheGame::Scripts::WorldMap::RegionMeshes

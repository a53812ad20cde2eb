#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Testing {

/// The way of one stream over the board's cells, from the cell below its tap. Each character is a
/// piece; spaces are for the reader, who finds one word for each region.
///
///     d u l r   a straight or an elbow that lets the water out down, up, left or right
///     D U L R   a long straight
///     < >       a U-bend that comes up again on the left or on the right
///     +         a crossing, passed straight through
///     .         no pipe: the water flies over the cell
struct Route {
    Engine::Vector2 tap;
    std::string_view steps;
};

/// A pipe that a route calls for.
struct Piece {
    int kind = 0;
    Engine::Vector2 position;
    std::string name;  ///< of its card and its template
};

/// The tap and then the pipes, in the order the water meets them. Needs a running engine.
std::vector<Piece> PiecesOf(const Route& route);

/// One way to win a level: a route for each tap, be it on the board or still to be bought.
using Solution = std::vector<Route>;

/// By the name of the level's file, without the extension.
const Solution& SolutionOf(const std::string& level);
/// Of the level that is open, which may be a replayed one.
const Solution& SolutionOfOpenLevel();

}  // namespace Testing

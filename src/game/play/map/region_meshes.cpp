/*
 * Builds the meshes of a map region. FieldEdge comes first: it turns the raw corners into a
 * rounded, wavy, counter-clockwise loop. Band and Plants take that loop as their edge and collect
 * quads into a mesh. The direction of the loop matters throughout, because Grown finds the outside
 * from it.
 */
#include "game/play/map/region_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/random.h"
#include "lib/geometry/line_math.h"
#include "lib/geometry/polygon_math.h"

namespace TheGame::Scripts::WorldMap::RegionMeshes {

using Engine::Vector2;
using Engine::Vector3;
namespace LineMath = Quarn::QuarnLib::Math::LineMath;
namespace PolygonMath = ::QuarnLib::Math::PolygonMath;

namespace {

constexpr float cornerReach = 1.2F;  ///< how far along each side a corner's curve begins
constexpr int cornerSteps = 6;
constexpr float sideStep = 0.5F;
constexpr float halfPathWidth = 0.08F;
constexpr float bandOverlap = 0.1F;  ///< under the field, so that no seam shows

constexpr float plantSpacing = 1.55F;
// Plants in neighbouring cells stay at least 1.55 - 2 * 0.42 = 0.71 apart, and no plant of a lower
// row can end up above one of a higher row.
constexpr float plantScatter = 0.42F;
constexpr float plantClearance = 0.6F;
constexpr float plantSize = 1.3F;
/// Grass, bush, flowers and tree, as often as each should grow.
constexpr std::array plantKinds{0, 0, 0, 0, 1, 2, 2, 2, 3};

/// Collects quads, each given clockwise.
class QuadList {
public:
    void Add(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& cornerUvs) {
        // Read before the corners are added, so it is the index of this quad's first vertex. The
        // second quad gets the triangles 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(vertices.size());
        for (const Vector2& corner : corners) vertices.emplace_back(corner, 0);
        uvs.insert(uvs.end(), cornerUvs.begin(), cornerUvs.end());
        for (const int index : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + index);
    }

    std::shared_ptr<Engine::Mesh> ToMesh() const {
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetUvs(uvs);
        mesh->SetTriangles(triangles);
        return mesh;
    }

private:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
};

// Wraps past the end, which closes the loop. The loop must not be empty.
Vector2 At(std::span<const Vector2> loop, std::size_t index) {
    return loop[index % loop.size()];
}

Vector2 Before(std::span<const Vector2> loop, std::size_t index) {
    // The size is added before 1 is taken away because the index is unsigned: in a loop of 5,
    // index 0 gives 4, where 0 - 1 would wrap to a huge number.
    return At(loop, index + loop.size() - 1);
}

/// A counter-clockwise loop, moved outward.
std::vector<Vector2> Grown(std::span<const Vector2> loop, float distance) {
    std::vector<Vector2> grown;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor. Turned clockwise,
        // it points out of a counter-clockwise loop: along the bottom, (1, 0) becomes (0, -1). A
        // negative distance therefore moves the loop inward.
        const Vector2 along = Engine::Normalized(At(loop, i + 1) - Before(loop, i));
        grown.push_back(loop[i] + Vector2(along.y, -along.x) * distance);
    }
    return grown;
}

/// Where the curve around `corner` meets the side that leads to `neighbour`.
Vector2 CurveEnd(Vector2 corner, Vector2 neighbour) {
    // Below one half, so the curves at the two ends of a side cannot meet. A side of 2 gives up
    // 0.9 at each end and keeps 0.2 straight; a side of 4 gives up the full 1.2 twice and keeps
    // 1.6.
    constexpr float largestShare = 0.45F;
    const float reach = std::min(cornerReach, Engine::Distance(corner, neighbour) * largestShare);
    return Engine::MoveTowards(corner, neighbour, reach);
}

// Walks the outline corner by corner, adding first the curve around the corner and then the
// straight stretch to the next curve. Each part leaves out its last point, because the next part
// begins with it.
std::vector<Vector2> Rounded(std::span<const Vector2> corners) {
    std::vector<Vector2> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2& corner = corners[i];
        const Vector2 next = At(corners, i + 1);
        const Vector2 in = CurveEnd(corner, Before(corners, i));
        const Vector2 out = CurveEnd(corner, next);
        for (int step = 0; step < cornerSteps; ++step) {
            const float t = static_cast<float>(step) / cornerSteps;
            // Two nested blends make a quadratic curve from `in` to `out` that is pulled toward
            // the corner.
            points.push_back(
                Engine::Lerp(Engine::Lerp(in, corner, t), Engine::Lerp(corner, out, t), t));
        }
        const Vector2 sideEnd = CurveEnd(next, corner);
        // Straight stretches are divided too, since Winding can bend a side only where it has
        // points. A stretch of 1.6 becomes 4 pieces of 0.4. A stretch of no length gives no steps,
        // so nothing is divided by 0.
        const int steps = Engine::CeilToInt(Engine::Distance(out, sideEnd) / sideStep);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(Engine::Lerp(out, sideEnd, t));
        }
    }
    return points;
}

// The shift depends on the place alone, at most 0.2 along each axis, so points at the same place
// in two outlines move together and a common border stays common.
Vector2 Winding(Vector2 place) {
    constexpr float amplitude = 0.2F;
    const Vector2 waveOfX{0.35F, 1.05F};
    const Vector2 waveOfY{0.95F, -0.4F};
    return amplitude *
           Vector2(std::sin(Engine::Dot(place, waveOfX)), std::cos(Engine::Dot(place, waveOfY)));
}

bool HasRoomForPlant(std::span<const Vector2> edge, Vector2 place) {
    // Needed besides the distance check, which a place far outside the edge would pass.
    if (!PolygonMath::IsInsidePolygon(edge, place)) return false;
    const Vector3 point(place, 0);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const Vector3 nearest =
            LineMath::GetClosestPointOnLineSegment(point, {edge[i], 0}, {At(edge, i + 1), 0});
        if (Engine::Distance(nearest, point) < plantClearance) return false;
    }
    return true;
}

void AddPlant(QuadList& quads, Vector2 centre, int kind) {
    constexpr float sunkenShare = 0.4F;  // most plants fill only the lower half of their picture
    // The picture reaches 0.65 to either side of the centre, 0.52 below it and 0.78 above.
    const Vector2 low = centre - Vector2(0.5F, sunkenShare) * plantSize;
    const Vector2 high = low + plantSize;
    // Each kind has a unit of u to itself with a free unit after it: kind 0 spans 0 to 1, kind 1
    // spans 2 to 3. No two kinds meet at the same value.
    const float u = 2 * static_cast<float>(kind);
    quads.Add({low, {low.x, high.y}, high, {high.x, low.y}},
              {Vector2(u, 0), {u, 1}, {u + 1, 1}, {u + 1, 0}});
}

}  // namespace

std::vector<Vector2> FieldEdge(std::span<const Vector2> corners) {
    // Fewer than three corners count as no area, so they are refused along with outlines that have
    // collapsed to a line.
    const float area = corners.size() < 3 ? 0 : PolygonMath::SignedArea(corners);
    if (area == 0) throw std::invalid_argument("a region's outline encloses nothing");

    std::vector<Vector2> edge = Rounded(corners);
    // A negative area means clockwise corners. They are turned round before Grown, which would
    // otherwise move the edge outward here.
    if (area < 0) std::ranges::reverse(edge);
    for (Vector2& point : edge) point += Winding(point);
    // Drawn in after the winding, so the gap keeps its width along the bends: two fields with a
    // common side each give 0.08 and leave a path about 0.16 wide.
    return Grown(edge, -halfPathWidth);
}

// Lays a closed ring of quads around the field. The second uv value falls from the inner rim to 0
// at the outer one: for a width of 0.5 it starts at 0.6 and is 0.5 at the field's edge.
std::shared_ptr<Engine::Mesh> Band(std::span<const Vector2> edge, float width) {
    const std::vector<Vector2> inner = Grown(edge, -bandOverlap);
    const std::vector<Vector2> outer = Grown(edge, width);
    const Vector2 innerUv(0, width + bandOverlap);
    const Vector2 outerUv(0, 0);
    QuadList quads;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        quads.Add({inner[i], At(inner, i + 1), At(outer, i + 1), outer[i]},
                  {innerUv, innerUv, outerUv, outerUv});
    }
    return quads.ToMesh();
}

// Tries one plant in each cell of a grid over the edge's bounding box and keeps those that have
// room. The edge must have at least one point.
std::shared_ptr<Engine::Mesh> Plants(std::span<const Vector2> edge) {
    Vector2 low = edge.front();
    Vector2 high = low;
    for (const Vector2& point : edge) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    // A generator of its own: a region looks the same in every run, and play's numbers are
    // untouched.
    Engine::RandomGenerator random(edge.size());
    // Rounded down after adding 1, and both loops include the count. A width of 5 gives 4, hence
    // columns 0 to 4; cells beyond the field are turned away by HasRoomForPlant.
    const glm::ivec2 count((high - low) / plantSpacing + 1.0F);
    QuadList quads;
    // From the top down, so that the nearer plant covers the farther.
    for (int row = count.y; row >= 0; --row) {
        // Odd rows are shifted by half a cell, so that plants do not line up in columns.
        const Vector2 stagger(row % 2 == 0 ? 0 : 0.5F, 0.5F);
        for (int column = 0; column <= count.x; ++column) {
            // The braces fix the order of the two draws, x before y. All three draws of a cell
            // come before the room check, so a rejected plant does not change the numbers that
            // later cells get.
            const Vector2 scatter{random.Range(-plantScatter, plantScatter),
                                  random.Range(-plantScatter, plantScatter)};
            const Vector2 place = low + (Vector2(column, row) + stagger) * plantSpacing + scatter;
            // Of the nine entries four are kind 0, one is kind 1, three are kind 2 and one is kind
            // 3, so repeating an entry makes its kind more frequent.
            const int kind = plantKinds.at(random.NextBits() % plantKinds.size());
            if (HasRoomForPlant(edge, place)) AddPlant(quads, place, kind);
        }
    }
    return quads.ToMesh();
}

}  // namespace TheGame::Scripts::WorldMap::RegionMeshes

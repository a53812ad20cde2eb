/*
 * Turns meshes, strokes and discs into triangles in the space that Reserve hands out, with
 * positions already in world space and colours already tinted. Smooth edges are made of geometry:
 * a strip about a pixel wide runs from the tint to nothing, its width taken from the view's
 * PixelSizeAt. Mitre places the corners of that strip for polygons and strokes. A mesh outline is
 * pieced together from one stroke and two discs for each edge that bounds the shape on screen.
 */
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

/// From a corner to where the sides of a band of width 2 meet, to the left of the way as seen along
/// `forward`. At a hairpin it is cut short.
Vector3 Mitre(const Vector3& before, const Vector3& corner, const Vector3& after,
              const Vector3& forward) {
    constexpr float longest = 2.5F;
    const Vector3 in = Normalized(Cross(forward, corner - before));
    const Vector3 out = Normalized(Cross(forward, after - corner));
    const Vector3 middle = Normalized(in + out);
    // Both dots are the cosine of half the turn, so a straight way gives length 1 and a right
    // angle 1 / 0.707 = 1.41. The larger counts because at the end of an open stroke two of the
    // points coincide and only one side has a direction. The floor of 0.4 caps the length at 2.5.
    return middle / std::max({Dot(middle, in), Dot(middle, out), 1 / longest});
}

}  // namespace

void Painter::Draw(const Mesh& mesh, int subMesh) {
    const std::span<const int> indices = mesh.SubMesh(subMesh);
    const Pixel tint = Tinted(Colors::white);
    // All vertices are copied even for one submesh, so that its indices hold as they stand.
    Batcher::Space space = Reserve(nullptr, mesh.Vertices().size(), indices.size());
    for (std::size_t i = 0; i < space.vertices.size(); ++i) {
        const Vector2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2(0);
        space.vertices[i] = {ToWorld(mesh.Vertices()[i]), uv, uv, tint};
    }
    for (const int index : indices) space.AddIndex(index);
    // Under Opaque the rim would replace the background with its empty pixels instead of fading
    // into it.
    if (mesh.IsPolygon() && key.state.blend != BlendMode::Opaque) DrawSoftEdge(mesh);
}

// The fade lies wholly outside the polygon, so no background shows between two that share an edge.
void Painter::DrawSoftEdge(const Mesh& polygon) {
    const std::vector<Vector3>& corners = polygon.Vertices();
    const std::size_t count = corners.size();
    // The normal comes from the transform's own x and y axes, so a mirroring transform flips it
    // together with the winding and Mitre still points outward. With this normal an edge along +x
    // has its left at +y, which is outside for corners that run clockwise.
    const Vector3 back = Normalized(Cross(Vector3(transform[0]), Vector3(transform[1])));
    const float pixel = view.PixelSizeAt(ToWorld(corners[0]));
    const Pixel tint = Tinted(Colors::white);

    Batcher::Space space = Reserve(nullptr, 2 * count, 6 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vector3 corner = ToWorld(corners[i]);
        const Vector3 outward =
            Mitre(ToWorld(corners[(i + count - 1) % count]), corner, ToWorld(corners[next]), back);
        const Vector2 uv = i < polygon.Uvs().size() ? polygon.Uvs()[i] : Vector2(0);
        space.vertices[2 * i] = {corner, uv, uv, tint};
        space.vertices[2 * i + 1] = {corner + outward * pixel, uv, uv, Pixel{}};
        // Even vertices are the polygon's corners, odd ones the faded rim. The last side wraps
        // round: with 4 corners, i = 3 joins 6 and 7 to 1 and 0.
        space.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
}

void Painter::Draw(const Stroke& stroke) {
    const std::size_t count = stroke.points.size();
    if (count < 2 || stroke.width <= 0) return;
    const std::size_t segments = stroke.closed ? count : count - 1;
    // A closed stroke wraps, so its last row lies on its first point again: 3 points give 3
    // segments and 4 rows. An open one repeats its last point, which tells Mitre that nothing
    // follows.
    const auto pointAt = [&](std::size_t i) {
        return ToWorld(stroke.points[stroke.closed ? i % count : std::min(i, count - 1)]);
    };

    // Four vertices across: the colour fades over the outermost pixel on either side.
    constexpr std::size_t across = 4;
    Batcher::Space space = Reserve(nullptr, across * (segments + 1), 6 * (across - 1) * segments);
    for (std::size_t i = 0; i <= segments; ++i) {
        const Vector3 point = pointAt(i);
        const Vector3 before = i > 0 || stroke.closed ? pointAt(i > 0 ? i - 1 : count - 1) : point;
        const Vector3 left = Mitre(before, point, pointAt(i + 1), view.forward);
        const float pixel = view.PixelSizeAt(point);
        const float outer = (stroke.width + pixel) / 2;
        // The fade straddles the true border: a stroke 3 pixels wide has outer = 2 and inner = 1.
        // Below one pixel inner stops at 0, or the two middle lanes would change places.
        const float inner = std::max(outer - pixel, 0.0F);
        // Counted in points, not in length, so a short segment takes as large a share of the
        // gradient as a long one.
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        const Pixel tint = Tinted(Lerp(stroke.startColor, stroke.endColor, along));

        const std::array<float, across> offsets{-outer, -inner, inner, outer};
        for (std::size_t lane = 0; lane < across; ++lane) {
            const std::size_t here = across * i + lane;
            const Vector2 uv(along, (offsets[lane] / outer + 1) / 2);
            const bool isEdge = lane == 0 || lane == across - 1;
            space.vertices[here] = {point + left * offsets[lane], uv, uv, isEdge ? Pixel{} : tint};
            // Joins this row to the one before, hence nothing for the first row or lane: row 1,
            // lane 1 is vertex 5 and gives the quad 0, 1, 5, 4.
            if (i > 0 && lane > 0) space.AddQuad(here - across - 1, here - across, here, here - 1);
        }
    }
}

void Painter::DrawOutline(const Mesh& mesh, Color color, float width) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const auto onScreen = [&](int index) {
        const Vector4 clip = view.worldToClip * Vector4(ToWorld(vertices[index]), 1);
        return Vector2(clip) / clip.w;
    };
    for (const Mesh::Edge& edge : mesh.Edges()) {
        // The shape ends at an edge unless there is a triangle on either side of it.
        const Vector2 from = onScreen(edge.from);
        const Vector2 along = onScreen(edge.to) - from;
        const auto side = [&](int corner) {
            return corner < 0 ? 0 : Cross(along, onScreen(corner) - from);
        };
        // Opposite signs mean a triangle on either side, so 2 and -3 skip the edge while 2 and 3,
        // a fold seen from outside, keep it. A missing triangle counts as 0 and keeps it too.
        if (side(edge.opposite[0]) * side(edge.opposite[1]) < 0) continue;

        const std::array ends{vertices[edge.from], vertices[edge.to]};
        Draw(Stroke{ends, 2 * width, color});
        // Each edge is a stroke of its own with no mitre to its neighbours, so discs fill the
        // joints. The stroke takes local points, the disc a world one.
        for (const Vector3& end : ends) DrawDisc(ToWorld(end), width, color);
    }
}

void Painter::DrawDisc(const Vector3& centre, float radius, Color color) {
    constexpr std::size_t sides = 12;
    const Quaternion facing = LookRotation(view.forward);
    const float pixel = view.PixelSizeAt(centre);
    const Pixel tint = Tinted(color);

    // The centre is the last vertex, number 24. Each of the 12 sides takes 9 indices: 3 for its
    // wedge and 6 for its piece of the faded rim.
    Batcher::Space space = Reserve(nullptr, 2 * sides + 1, 9 * sides);
    space.vertices.back() = {.position = centre, .tint = tint};
    for (std::size_t i = 0; i < sides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / sides;
        const Vector3 outward = facing * Vector3(std::cos(angle), std::sin(angle), 0);
        space.vertices[2 * i] = {.position = centre + outward * std::max(radius - pixel / 2, 0.0F),
                                 .tint = tint};
        space.vertices[2 * i + 1] = {.position = centre + outward * (radius + pixel / 2)};
        const std::size_t next = (i + 1) % sides;
        space.AddTriangle(2 * sides, 2 * i, 2 * next);
        space.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
}

}  // namespace Engine

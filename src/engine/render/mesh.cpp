/*
 * Builds triangle geometry from vertices, an outline or pieces of other meshes. Sub-meshes share
 * one index list and are told apart by where each ends. `AddSubMesh` checks indices against the
 * vertices, so the vertices must be set first. Bounds are renewed along with the vertices, while
 * edges are worked out on request and cached until vertices or triangles change.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/math/triangulation.h"
#include "engine/render/primitives.h"
#include "engine/render/smooth_path.h"

namespace Engine {
namespace {

// Sums the cross products of neighbouring corners, which is negative for a clockwise ring: (0,0),
// (0,1), (1,1), (1,0) gives -2. No area counts as not clockwise.
bool RunsClockwise(std::span<const Vector2> corners) {
    float doubleArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        doubleArea += Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    return doubleArea < 0;
}

/// For each vertex, the first one at the same place.
std::vector<int> Welded(const std::vector<Vector3>& vertices) {
    std::map<std::array<float, 3>, int> firstAt;
    std::vector<int> welded;
    welded.reserve(vertices.size());
    // Places A, B, A give 0, 1, 0. A NaN would upset the map's ordering, so a vertex that is not
    // finite stands for itself.
    for (const Vector3& v : vertices) {
        const int index = static_cast<int>(welded.size());
        welded.push_back(IsFinite(v) ? firstAt.try_emplace({v.x, v.y, v.z}, index).first->second
                                     : index);
    }
    return welded;
}

}  // namespace

void Mesh::SetVertices(std::span<const Vector3> values) {
    vertices.assign(values.begin(), values.end());
    isPolygon = false;
    edges.clear();
    // With three vertices left, a highest index of 3 is already too large.
    if (!triangles.empty() &&
        std::cmp_greater_equal(std::ranges::max(triangles), vertices.size())) {
        ForgetTriangles();
    }
    bounds = Bounds::Around(vertices);
}

std::span<const int> Mesh::SubMesh(int index) const {
    // With ends 6 and 9, sub-mesh 1 is the three indices from 6 on. `at` also refuses a negative
    // index, which turns into a huge unsigned one.
    const int end = subMeshEnds.at(index);
    return std::span(triangles).first(end).subspan(index > 0 ? subMeshEnds[index - 1] : 0);
}

void Mesh::SetTriangles(std::span<const int> indices) {
    // `std::less` orders pointers into unrelated arrays, which a plain `<` does not promise.
    const std::less<const int*> before;
    const bool ownIndices = !indices.empty() && !before(indices.data(), triangles.data()) &&
                            before(indices.data(), triangles.data() + triangles.size());
    // Indices from this mesh's own list would be lost when it is cleared, so they are copied
    // first.
    if (ownIndices) {
        const std::vector<int> copy(indices.begin(), indices.end());
        SetTriangles(copy);
        return;
    }
    // Into the memory that the last ones had, so that a mesh set again each frame takes none.
    ForgetTriangles();
    AddSubMesh(indices);
}

void Mesh::AddSubMesh(std::span<const int> indices) {
    // The checks come before the first change, so a refused sub-mesh adds nothing.
    if (indices.size() % 3 != 0) throw std::invalid_argument("a triangle needs three indices");
    for (const int index : indices) {
        if (index < 0 || std::cmp_greater_equal(index, vertices.size())) {
            throw std::invalid_argument("there is no vertex " + std::to_string(index));
        }
    }
    triangles.insert(triangles.end(), indices.begin(), indices.end());
    subMeshEnds.push_back(static_cast<int>(triangles.size()));
    isPolygon = false;
    edges.clear();
}

void Mesh::SetPolygon(std::span<const Vector2> corners) {
    std::vector<Vector2> ring;
    SmoothPath(corners, 1, true, ring);
    if (!RunsClockwise(ring)) std::ranges::reverse(ring);
    const std::vector<int> indices = Triangulate(ring);

    // Only now, so that a throw from the triangulation leaves the mesh as it was.
    Clear();
    for (const Vector2& corner : ring) vertices.emplace_back(corner, 0);
    bounds = Bounds::Around(vertices);
    normals.assign(ring.size(), -Axis::forward);
    // Stretches the texture over the bounds: a corner a quarter of the way along x gets u = 0.25.
    for (const Vector2& corner : ring)
        uvs.push_back((corner - Vector2(bounds.Min())) / Vector2(bounds.size));
    AddSubMesh(indices);
    // Last, because `AddSubMesh` resets it.
    isPolygon = true;
}

void Mesh::Combine(std::span<const Piece> pieces) {
    Mesh whole;  // apart from this one, which may be among the pieces
    std::vector<int> indices;
    for (const auto& [mesh, subMesh, transform] : pieces) {
        if (mesh->triangles.empty()) continue;
        // Indices shift by the vertices already there: after a piece with 4, index 2 becomes 6. A
        // piece brings all its mesh's vertices, even for one sub-mesh.
        const int first = static_cast<int>(whole.vertices.size());
        for (const int index : mesh->SubMesh(subMesh)) indices.push_back(first + index);

        // The inverse transpose keeps normals upright under uneven scale: doubling x turns the
        // direction (1, 1) into (0.5, 1).
        const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
        for (const Vector3& v : mesh->vertices)
            whole.vertices.emplace_back(transform * Vector4(v, 1));
        for (const Vector3& n : mesh->normals)
            whole.normals.push_back(Normalized(normalTransform * n));
        whole.uvs.insert(whole.uvs.end(), mesh->uvs.begin(), mesh->uvs.end());
        // Pads a piece that lacks normals or uvs, so that those of the next one still line up with
        // their vertices.
        whole.normals.resize(whole.vertices.size());
        whole.uvs.resize(whole.vertices.size());
    }
    whole.bounds = Bounds::Around(whole.vertices);
    whole.AddSubMesh(indices);
    // The assignment replaces everything else too, bone weights and bind poses included.
    whole.name = name;
    *this = whole;
}

void Mesh::Clear() {
    Mesh empty;
    empty.name = name;
    *this = empty;
}

// An empty list means not worked out yet.
const std::vector<Mesh::Edge>& Mesh::Edges() const {
    if (!edges.empty()) return edges;
    const std::vector<int> welded = Welded(vertices);
    std::map<std::pair<int, int>, std::size_t> known;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const auto corner = [&](std::size_t step) {
            return welded[triangles[i - i % 3 + (i + step) % 3]];
        };
        const int from = corner(0);
        const int to = corner(1);
        const int opposite = corner(2);
        // Welding can collapse a thin triangle, which then has no edges to offer.
        if (from == to || from == opposite || to == opposite) continue;
        // The sorted pair finds an edge whichever way it runs. Triangles 0 1 2 and 0 2 3 share
        // one, stored as 2 to 0 with far corners 1 and 3.
        const auto [entry, isNew] = known.try_emplace(std::minmax(from, to), edges.size());
        if (isNew) {
            edges.push_back({from, to, {opposite, -1}});
        } else {
            edges[entry->second].opposite[1] = opposite;
        }
    }
    return edges;
}

void Mesh::OnAfterRead() {
    if (int{primitive.has_value()} + int{!outline.empty()} + int{!vertices.empty()} > 1) {
        throw std::invalid_argument("give only one of primitive, outline and vertices");
    }
    if (primitive) {
        Combine(std::array{Piece{PrimitiveMesh(*primitive).get()}});
    } else if (!outline.empty()) {
        std::vector<Vector2> corners;
        SmoothPath<Vector2>(outline, smoothing, true, corners);
        SetPolygon(corners);
    } else {
        // Bounds and sub-mesh ends are not read from content. Passing the mesh its own triangles
        // checks them and makes them one sub-mesh.
        bounds = Bounds::Around(vertices);
        SetTriangles(triangles);
    }
}

void Mesh::ForgetTriangles() {
    triangles.clear();
    subMeshEnds.clear();
}

}  // namespace Engine

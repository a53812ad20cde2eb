#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/math/bounds.h"

namespace Engine {

/// Centred on the origin. A quad faces -z, a plane is 10 square and faces +y, a capsule and a
/// cylinder are 2 tall along y; all other sizes are 1.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
ENGINE_DESCRIBE_ENUM(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

/// The bones that move one vertex, and the share of each.
struct BoneWeights {
    std::array<int, 4> bones{};
    Vector4 shares;

    ENGINE_DESCRIBE(BoneWeights, (), bones, shares)
};

/// Triangles in one or more sub-meshes, clockwise from the front. Content gives a `primitive`, a
/// flat `outline`, or `vertices` and `triangles`.
class Mesh final : public Asset {
public:
    /// One sub-mesh of another mesh, and where it goes.
    struct Piece {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Matrix4 transform;
    };

    /// An edge, and the far corner of the triangle on either side: -1 where there is none.
    struct Edge {
        int from;
        int to;
        std::array<int, 2> opposite;
    };

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    /// Triangles that the new vertices are too few for are dropped, all of them.
    void SetVertices(std::span<const Vector3> values);
    void SetNormals(std::span<const Vector3> values) {
        normals.assign(values.begin(), values.end());
    }
    void SetUvs(std::span<const Vector2> values) { uvs.assign(values.begin(), values.end()); }

    /// Three vertex indices each, of all sub-meshes in order.
    const std::vector<int>& Triangles() const { return triangles; }
    int SubMeshCount() const { return static_cast<int>(subMeshEnds.size()); }
    /// Throws `std::out_of_range`.
    std::span<const int> SubMesh(int index) const;

    // Both throw `std::invalid_argument` on a part of a triangle or a vertex that does not exist.
    /// Makes them the only sub-mesh.
    void SetTriangles(std::span<const int> indices);
    void AddSubMesh(std::span<const int> indices);

    /// Becomes the flat shape within a closed outline, which may be concave and run either way. It
    /// faces -z and is drawn with a soft edge. Throws `std::invalid_argument` when the outline
    /// crosses itself or has no area.
    void SetPolygon(std::span<const Vector2> corners);
    /// Whether the vertices are the corners of such an outline, clockwise.
    bool IsPolygon() const { return isPolygon; }

    /// Becomes the pieces, merged into one sub-mesh.
    void Combine(std::span<const Piece> pieces);
    void Clear();

    const Bounds& GetBounds() const { return bounds; }
    /// Vertices at the same place count as one.
    const std::vector<Edge>& Edges() const;

    // For a `SkinnedMeshRenderer`.
    std::vector<BoneWeights> boneWeights;  ///< by vertex
    std::vector<Matrix4> bindPoses;        ///< by bone: from the mesh's space to the bone's

private:
    void OnAfterRead();
    void ForgetTriangles();

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    std::vector<int> subMeshEnds;
    Bounds bounds;
    bool isPolygon = false;
    mutable std::vector<Edge> edges;

    std::optional<PrimitiveType> primitive;
    std::vector<Vector2> outline;
    int smoothing = 1;  ///< of the outline; see `SmoothPath`

    ENGINE_DESCRIBE(Mesh, (), primitive, outline, smoothing, vertices, normals, uvs, triangles)
};

}  // namespace Engine

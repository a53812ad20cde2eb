/*
 * Builds the meshes of the primitives and wraps them in scene objects. Flat shapes are put
 * together by Faces from one Square, round ones by Lathe from a profile, with Pill supplying that
 * of spheres and capsules. PrimitiveMesh builds each kind on first use and keeps it for the run,
 * so objects of a kind share one mesh and a change to it shows in all of them.
 */
#include "engine/render/primitives.h"

#include <map>

#include "engine/core/run_local.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

constexpr float half = 0.5F;

/// A square that faces -z.
Mesh Square() {
    Mesh mesh;
    mesh.SetVertices(std::array<Vector3, 4>{
        {{-half, -half, 0}, {half, -half, 0}, {-half, half, 0}, {half, half, 0}}});
    mesh.SetNormals(std::vector<Vector3>(4, -Axis::forward));
    mesh.SetUvs(std::array<Vector2, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}});
    // Clockwise as seen from the side that the normal points to; Lathe winds its triangles the
    // same way.
    mesh.SetTriangles(std::array{0, 2, 1, 1, 2, 3});
    return mesh;
}

/// Squares of the given side that face along the normals, so far out from the origin.
Mesh Faces(std::initializer_list<Vector3> normals, float side, float distance) {
    const Mesh square = Square();
    std::vector<Mesh::Piece> pieces;
    for (const Vector3& n : normals) {
        // Spelled out, not made from a rotation, so that the corners of a cube meet exactly.
        const Vector3 up = n.y == 0 ? Axis::up : Axis::forward;
        pieces.push_back({&square, 0,
                          Matrix4(Vector4(Cross(n, up) * side, 0), Vector4(up * side, 0),
                                  Vector4(-n, 0), Vector4(n * distance, 1))});
    }
    Mesh mesh;
    mesh.Combine(pieces);
    return mesh;
}

/// A point of a silhouette: x is the distance from the y axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

/// The profile, which runs upward, turned about the y axis.
Mesh Lathe(const std::vector<ProfilePoint>& profile) {
    constexpr int segments = 24;
    const int rows = static_cast<int>(profile.size());
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= segments; ++column) {
            // The last column repeats the first with u = 1 instead of 0, so the texture does not
            // run backwards across the seam. The remainder gives both exactly the same angle, so
            // no gap opens.
            const float angle = 2 * pi * static_cast<float>(column % segments) / segments;
            const auto turned = [&](Vector2 p) {
                return Vector3(p.x * std::cos(angle), p.y, p.x * std::sin(angle));
            };
            const int here = static_cast<int>(vertices.size());
            const int above = here + segments + 1;
            vertices.push_back(turned(profile[row].position));
            normals.push_back(turned(profile[row].normal));
            uvs.push_back(Vector2(column, row) / Vector2(segments, rows - 1));
            // The last row and column only close the grid: with 25 vertices in a row, vertex 0 is
            // joined to 25, 1 and 26.
            if (row + 1 < rows && column < segments) {
                triangles.insert(triangles.end(),
                                 {here, above, here + 1, here + 1, above, above + 1});
            }
        }
    }
    Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(triangles);
    return mesh;
}

/// Two hemispheres whose centres lie so far below and above the origin.
Mesh Pill(float offset) {
    constexpr int steps = 8;
    std::vector<ProfilePoint> profile;
    for (const int side : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // Keeps the profile running upward: the lower half goes from its pole to the equator,
            // the upper one from the equator to its pole.
            const int fromPole = side < 0 ? step : steps - step;
            const float angle = pi / 2 * static_cast<float>(fromPole) / steps;
            const Vector2 normal = Vector2(std::sin(angle), std::cos(angle)) * Vector2(1, side);
            // Both halves contribute an equator. With offset 0 they coincide; with 0.5 they lie at
            // y = -0.5 and 0.5, and the strip between them is the capsule's wall, for a height of
            // 2 in all.
            profile.push_back({normal * half + Vector2(0, side) * offset, normal});
        }
    }
    return Lathe(profile);
}

Mesh Build(PrimitiveType type) {
    constexpr float planeSide = 10;
    switch (type) {
        case PrimitiveType::Sphere: return Pill(0);
        case PrimitiveType::Capsule: return Pill(half);
        case PrimitiveType::Cylinder:
            // The rim points appear twice, once with the cap's normal and once with the wall's, so
            // that shading breaks sharply there. The strip between the twins has no area.
            return Lathe({{{0, -1}, {0, -1}},
                          {{half, -1}, {0, -1}},
                          {{half, -1}, {1, 0}},
                          {{half, 1}, {1, 0}},
                          {{half, 1}, {0, 1}},
                          {{0, 1}, {0, 1}}});
        case PrimitiveType::Cube:
            return Faces(
                {Axis::right, -Axis::right, Axis::up, -Axis::up, Axis::forward, -Axis::forward}, 1,
                half);
        case PrimitiveType::Plane: return Faces({Axis::up}, planeSide, 0);
        case PrimitiveType::Quad: break;
    }
    return Square();
}

struct PrimitiveMeshes {
    std::map<PrimitiveType, std::shared_ptr<Mesh>> byType;
};

}  // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveType type) {
    // The first lookup adds a null entry, which is filled below. The returned reference stays good
    // when other kinds are added, since a map does not move its elements.
    std::shared_ptr<Mesh>& mesh = RunLocal<PrimitiveMeshes>().byType[type];
    if (!mesh) {
        mesh = std::make_shared<Mesh>(Build(type));
        mesh->name = boost::describe::enum_to_string(type, "");
    }
    return mesh;
}

Ref<SceneObject> CreatePrimitive(PrimitiveType type) {
    const std::shared_ptr<Mesh>& mesh = PrimitiveMesh(type);
    const Ref<SceneObject> object = SceneObject::Create(mesh->name);
    object->AddBehaviour<MeshFilter>()->SetSharedMesh(mesh);
    object->AddBehaviour<MeshRenderer>();
    return object;
}

}  // namespace Engine

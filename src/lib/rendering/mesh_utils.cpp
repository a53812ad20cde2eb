#include "lib/rendering/mesh_utils.h"

#include <limits>
#include <vector>

#include "engine/render/primitives.h"
#include "lib/geometry/triangle_math.h"

namespace QuarnLib::Utils::MeshUtils {

using Engine::Mesh;

void CombineMeshes(Mesh& mesh, Meshes meshes) {
    std::vector<Mesh::Piece> pieces;
    pieces.reserve(meshes.size());
    for (const auto& source : meshes) pieces.push_back({.mesh = source.get()});
    mesh.Combine(pieces);
}

std::shared_ptr<Mesh> CombineMeshes(Meshes meshes) {
    auto mesh = std::make_shared<Mesh>();
    CombineMeshes(*mesh, meshes);
    return mesh;
}

std::shared_ptr<Mesh> GetPrimitiveMesh(Engine::PrimitiveType primitiveType) {
    return Engine::PrimitiveMesh(primitiveType);
}

Vector3 GetClosestPointOnMesh(const Engine::Transform& meshTransform, const Mesh& mesh,
                              const Vector3& posWorld) {
    const Vector3 posLocal = meshTransform.InverseTransformPoint(posWorld);
    return meshTransform.TransformPoint(GetClosestPointOnMeshLocal(mesh, posLocal));
}

Vector3 GetClosestPointOnMeshLocal(const Mesh& mesh, const Vector3& posLocal) {
    using Quarn::QuarnLib::Math::TriangleMath::GetClosestPointOnTriangle;
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Triangles()[i]]; };
    Vector3 closest = posLocal;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const Vector3 point =
            GetClosestPointOnTriangle(corner(i), corner(i + 1), corner(i + 2), posLocal);
        const float distance = Engine::Distance(point, posLocal);
        if (distance < least) {
            least = distance;
            closest = point;
        }
    }
    return closest;
}

}  // namespace QuarnLib::Utils::MeshUtils

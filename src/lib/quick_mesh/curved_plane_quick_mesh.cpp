#include "lib/quick_mesh/curved_plane_quick_mesh.h"

#include <algorithm>

namespace QuarnLib::QuickMesh {

void CurvedPlaneQuickMesh::GenerateVertices() {
    const int steps = extraVrtxNumber + 1;
    const float step = roundness / static_cast<float>(steps);
    AddPair(0, 0);
    for (int i = steps; i >= 0; --i) AddPair(0, zSize - step * static_cast<float>(i));
    for (int i = 1; i <= steps; ++i) AddPair(step * static_cast<float>(i), zSize);
    AddPair(ySize, zSize);
    Center({xSize, ySize, zSize});
}

void CurvedPlaneQuickMesh::AddPair(float y, float z) {
    for (const float u : {0.0F, 1.0F}) {
        SetVertex(u * xSize, y, z);
        uv.emplace_back(u, (z + y) / (zSize + ySize));
    }
}

void CurvedPlaneQuickMesh::SetVertex(float x, float y, float z) {
    const Vector3 inner(x, std::max(y, roundness), std::min(z, zSize - roundness));
    const Vector3 normal = Engine::Normalized(inner - Vector3(x, y, z));
    vertices.push_back(inner - normal * roundness);
    normals.push_back(normal);
}

std::vector<int> CurvedPlaneQuickMesh::CreateTriangles() const {
    std::vector<int> triangles;
    for (int left = 0; left + 3 < std::ssize(vertices); left += 2)
        SetQuad(triangles, left, left + 1, left + 2, left + 3);
    return triangles;
}

}  // namespace QuarnLib::QuickMesh

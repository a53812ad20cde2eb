#include "lib/quick_mesh/plane_quick_mesh.h"

namespace QuarnLib::QuickMesh {

void PlaneQuickMesh::GenerateVertices() {
    for (int row = 0; row <= gridNumberZ; ++row) {
        for (int column = 0; column <= gridNumberX; ++column) {
            const Vector2 share = Vector2(column, row) / Vector2(gridNumberX, gridNumberZ);
            SetVertex(share.x * xSize, 0, share.y * zSize);
            uv.push_back(share);
        }
    }
    Center({xSize, 0, zSize});
}

void PlaneQuickMesh::SetVertex(float x, float y, float z) {
    vertices.emplace_back(x, y, z);
    normals.push_back(Engine::Axis::up);
}

std::vector<int> PlaneQuickMesh::CreateTriangles() const {
    std::vector<int> triangles;
    const int rowLength = gridNumberX + 1;
    for (int row = 0; row < gridNumberZ; ++row) {
        for (int column = 0; column < gridNumberX; ++column) {
            const int corner = row * rowLength + column;
            SetQuad(triangles, corner, corner + 1, corner + rowLength, corner + rowLength + 1);
        }
    }
    return triangles;
}

}  // namespace QuarnLib::QuickMesh

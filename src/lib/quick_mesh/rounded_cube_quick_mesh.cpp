#include "lib/quick_mesh/rounded_cube_quick_mesh.h"

namespace QuarnLib::QuickMesh {

void RoundedCubeQuickMesh::GenerateVertices() {
    for (int level = 0; level <= Cells(); ++level) AddRing(level);
    AddInnerGrid(Cells());
    AddInnerGrid(0);
    Center({xSize, ySize, zSize});
}

float RoundedCubeQuickMesh::Coordinate(int line, float length) const {
    const int steps = extraVrtxNumber + 1;
    const float step = roundness / static_cast<float>(steps);
    return line <= steps ? step * static_cast<float>(line)
                         : length - step * static_cast<float>(Cells() - line);
}

void RoundedCubeQuickMesh::AddRing(int level) {
    const int last = Cells();
    for (int column = 0; column < last; ++column) SetVertex(column, level, 0);
    for (int row = 0; row < last; ++row) SetVertex(last, level, row);
    for (int column = last; column > 0; --column) SetVertex(column, level, last);
    for (int row = last; row > 0; --row) SetVertex(0, level, row);
}

void RoundedCubeQuickMesh::AddInnerGrid(int level) {
    for (int row = 1; row < Cells(); ++row) {
        for (int column = 1; column < Cells(); ++column) SetVertex(column, level, row);
    }
}

void RoundedCubeQuickMesh::SetVertex(int column, int level, int row) {
    const Vector3 size(xSize, ySize, zSize);
    const Vector3 point(Coordinate(column, xSize), Coordinate(level, ySize),
                        Coordinate(row, zSize));
    Vector3 inner;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        inner[axis] = Engine::Clamp(point[axis], roundness, size[axis] - roundness);
    const Vector3 normal = Engine::Normalized(point - inner);
    vertices.push_back(inner + normal * roundness);
    normals.push_back(normal);
}

std::vector<int> RoundedCubeQuickMesh::CreateTriangles() const {
    std::vector<int> triangles;
    const int ring = RingSize();
    for (int level = 0; level < Cells(); ++level) {
        for (int place = 0; place < ring; ++place) {
            const int here = level * ring + place;
            const int next = level * ring + (place + 1) % ring;
            SetQuad(triangles, here, next, here + ring, next + ring);
        }
    }
    CreateTopFace(triangles);
    CreateBottomFace(triangles);
    return triangles;
}

void RoundedCubeQuickMesh::CreateFace(std::vector<int>& triangles, Cap cap) const {
    for (int row = 0; row < Cells(); ++row) {
        // Swapping a cell's two rows turns it over.
        const int from = cap == Cap::Top ? row : row + 1;
        const int to = cap == Cap::Top ? row + 1 : row;
        for (int column = 0; column < Cells(); ++column) {
            SetQuad(triangles, CapVertex(cap, column, from), CapVertex(cap, column + 1, from),
                    CapVertex(cap, column, to), CapVertex(cap, column + 1, to));
        }
    }
}

int RoundedCubeQuickMesh::CapVertex(Cap cap, int column, int row) const {
    const int last = Cells();
    const int ringStart = cap == Cap::Top ? last * RingSize() : 0;
    if (row == 0) return ringStart + column;
    if (column == last) return ringStart + last + row;
    if (row == last) return ringStart + 3 * last - column;
    if (column == 0) return ringStart + RingSize() - row;

    const int side = last - 1;
    const int gridStart = (last + 1) * RingSize() + (cap == Cap::Top ? 0 : side * side);
    return gridStart + (row - 1) * side + column - 1;
}

}  // namespace QuarnLib::QuickMesh

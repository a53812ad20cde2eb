#pragma once

#include "lib/quick_mesh/quick_mesh.h"

namespace QuarnLib::QuickMesh {

/// A closed box with rounded edges and corners, without texture coordinates. Its vertices are rings
/// from the bottom up, then the inside of the top face, then that of the bottom face.
class RoundedCubeQuickMesh final : public QuickMeshBase {
public:
    float xSize = 1;
    float ySize = 1;
    float zSize = 1;
    float roundness = 0.1F;   ///< the edges' radius, at most half of each size
    int extraVrtxNumber = 3;  ///< rows within each half of a rounded edge

private:
    enum class Cap { Top, Bottom };

    void GenerateVertices() override;
    std::vector<int> CreateTriangles() const override;

    /// Along any edge: those of a rounded band at either end, and one for the flat between.
    int Cells() const { return 2 * (extraVrtxNumber + 1) + 1; }
    int RingSize() const { return 4 * Cells(); }
    float Coordinate(int line, float length) const;
    void AddRing(int level);
    void AddInnerGrid(int level);
    /// Where those grid lines of the unrounded box meet.
    void SetVertex(int column, int level, int row);
    void CreateTopFace(std::vector<int>& triangles) const { CreateFace(triangles, Cap::Top); }
    void CreateBottomFace(std::vector<int>& triangles) const { CreateFace(triangles, Cap::Bottom); }
    void CreateFace(std::vector<int>& triangles, Cap cap) const;
    int CapVertex(Cap cap, int column, int row) const;

    ENGINE_DESCRIBE(RoundedCubeQuickMesh, (QuickMeshBase), xSize, ySize, zSize, roundness,
                    extraVrtxNumber)
};

}  // namespace QuarnLib::QuickMesh

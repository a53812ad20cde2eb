#pragma once

#include "lib/quick_mesh/quick_mesh.h"

namespace QuarnLib::QuickMesh {

/// A strip that runs along a floor toward +z, bends up and goes on as a wall. It faces the inside
/// of the bend.
class CurvedPlaneQuickMesh final : public QuickMeshBase {
public:
    float xSize = 1;
    float ySize = 1;
    float zSize = 1;
    float roundness = 0.5F;   ///< the radius of the bend
    int extraVrtxNumber = 5;  ///< rows within each half of the bend

private:
    void GenerateVertices() override;
    std::vector<int> CreateTriangles() const override;
    /// Both edges of the strip, at a point of the unrounded floor and wall.
    void AddPair(float y, float z);
    /// A point in the corner is carried onto the bend.
    void SetVertex(float x, float y, float z);

    ENGINE_DESCRIBE(CurvedPlaneQuickMesh, (QuickMeshBase), xSize, ySize, zSize, roundness,
                    extraVrtxNumber)
};

}  // namespace QuarnLib::QuickMesh

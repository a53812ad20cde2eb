#pragma once

#include "lib/quick_mesh/quick_mesh.h"

namespace QuarnLib::QuickMesh {

/// A flat grid that faces +y.
class PlaneQuickMesh final : public QuickMeshBase {
public:
    float xSize = 1;
    float zSize = 1;
    int gridNumberX = 1;  ///< cells, at least 1
    int gridNumberZ = 1;  ///< likewise

private:
    void GenerateVertices() override;
    std::vector<int> CreateTriangles() const override;
    void SetVertex(float x, float y, float z);

    ENGINE_DESCRIBE(PlaneQuickMesh, (QuickMeshBase), xSize, zSize, gridNumberX, gridNumberZ)
};

}  // namespace QuarnLib::QuickMesh

#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "lib/vocabulary.h"

namespace QuarnLib::QuickMesh {

/// Base of the behaviours that fill a mesh with a simple shape, centred on the origin.
class QuickMeshBase : public Engine::Behaviour {
public:
    /// Replaces whatever the mesh held, making a mesh if none was set. It also runs on waking.
    void Generate();

    std::shared_ptr<Engine::Mesh> mesh;

protected:
    /// From the corner at which shapes are laid out to their centre.
    void Center(const Vector3& size);
    /// `v00` and `v10` are neighbours in a row; `v01` and `v11` lie beside them in the next.
    static void SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11);

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;

private:
    void Awake() override { Generate(); }
    virtual void GenerateVertices() = 0;
    virtual std::vector<int> CreateTriangles() const = 0;

    ENGINE_DESCRIBE(QuickMeshBase, (Engine::Behaviour), mesh)
};

}  // namespace QuarnLib::QuickMesh

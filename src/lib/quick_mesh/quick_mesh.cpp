#include "lib/quick_mesh/quick_mesh.h"

namespace QuarnLib::QuickMesh {

void QuickMeshBase::Generate() {
    vertices.clear();
    normals.clear();
    uv.clear();
    GenerateVertices();

    if (!mesh) mesh = std::make_shared<Engine::Mesh>();
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUvs(uv);
    mesh->SetTriangles(CreateTriangles());
}

void QuickMeshBase::Center(const Vector3& size) {
    for (Vector3& vertex : vertices) vertex -= size / 2.0F;
}

void QuickMeshBase::SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11) {
    triangles.insert(triangles.end(), {v00, v01, v10, v10, v01, v11});
}

}  // namespace QuarnLib::QuickMesh

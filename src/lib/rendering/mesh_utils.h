#pragma once

#include <memory>
#include <span>

#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "lib/vocabulary.h"

namespace QuarnLib::Utils::MeshUtils {

using Meshes = std::span<const std::shared_ptr<Engine::Mesh>>;

/// Makes `mesh` the first sub-mesh of each of the others, merged into one.
void CombineMeshes(Engine::Mesh& mesh, Meshes meshes);
std::shared_ptr<Engine::Mesh> CombineMeshes(Meshes meshes);

/// The same mesh at every call.
std::shared_ptr<Engine::Mesh> GetPrimitiveMesh(Engine::PrimitiveType primitiveType);

/// Nearness is measured in the mesh's own space.
Vector3 GetClosestPointOnMesh(const Engine::Transform& meshTransform, const Engine::Mesh& mesh,
                              const Vector3& posWorld);
/// On the earliest of equally near triangles; `posLocal` itself when there are none.
Vector3 GetClosestPointOnMeshLocal(const Engine::Mesh& mesh, const Vector3& posLocal);

}  // namespace QuarnLib::Utils::MeshUtils

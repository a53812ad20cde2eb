#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Holds an object's shape, for the `MeshRenderer` beside it and for whoever else asks.
class MeshFilter final : public Behaviour {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> mesh;

    ENGINE_DESCRIBE(MeshFilter, (Behaviour), mesh)
};

}  // namespace Engine

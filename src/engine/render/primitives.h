#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The mesh that all primitives of the kind share.
const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveType type);

/// A new root object, named for its kind, with a mesh filter and a mesh renderer and no collider.
Ref<SceneObject> CreatePrimitive(PrimitiveType type);

}  // namespace Engine

/*
 * Names the render types as template arguments of one call to the registry. A further type joins
 * by being listed there with its header included above; the Renderer base itself is not listed.
 */
#include "engine/render/register_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/mesh_text.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, LineRenderer, Material, Mesh, MeshFilter, MeshRenderer, MeshText,
              OutlineRenderer, ParticleSystem, SkinnedMeshRenderer, SpriteRenderer>();
}

}  // namespace Engine

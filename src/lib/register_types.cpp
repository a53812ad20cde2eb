#include "lib/register_types.h"

#include "engine/reflect/type_registry.h"
#include "lib/behaviours/character_mono.h"
#include "lib/behaviours/material_swapper_mono.h"
#include "lib/debug/debug_entity_mono.h"
#include "lib/quick_mesh/curved_plane_quick_mesh.h"
#include "lib/quick_mesh/plane_quick_mesh.h"
#include "lib/quick_mesh/rounded_cube_quick_mesh.h"
#include "lib/time/timer.h"
#include "lib/ui/animated_canvas.h"

namespace QuarnLib {

void RegisterLibTypes(Engine::TypeRegistry& types) {
    types.Add<Utils::Timer, UI::AnimatedCanvas>();
    types.Add<QuickMesh::PlaneQuickMesh, QuickMesh::CurvedPlaneQuickMesh,
              QuickMesh::RoundedCubeQuickMesh>();
    types.Add<Mono::CharacterMono, Mono::MaterialSwapperMono, Quarn::EcsDebug::DebugEntityMono>();
}

}  // namespace QuarnLib

/*
 * Finds the running mask on an object and counts those above it by climbing its parents. The count
 * stops at a canvas, so masks outside a nested canvas do not confine its content.
 */
#include "engine/ui/mask.h"

#include "engine/ui/canvas.h"

namespace Engine {

const Mask* Mask::On(const SceneObject& object) {
    const Mask* mask = object.GetBehaviour<Mask>().Get();
    return mask && mask->IsRunning() ? mask : nullptr;
}

int Mask::CountAbove(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform()->Parent();
    if (!parent || !Canvas::DrawsWithParent(object)) return 0;
    const SceneObject& above = *parent->GetSceneObject();
    return CountAbove(above) + (On(above) ? 1 : 0);
}

}  // namespace Engine

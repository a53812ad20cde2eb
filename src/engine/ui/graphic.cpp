/*
 * Picks the material a graphic is drawn with. Under masks it is a private copy, so that the
 * stencil test does not change the shared material.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/mask.h"

namespace Engine {

std::shared_ptr<Material> Graphic::MaterialForRendering() const {
    const int masks = Mask::CountAbove(*GetSceneObject());
    if (masks == 0) return UnmaskedMaterial();
    if (!maskedMaterial) maskedMaterial = UnmaskedMaterial()->Copy();
    // Set on every call, since moving the object in the tree can change the count.
    maskedMaterial->stencil = {StencilComparison::Equal, masks};
    return maskedMaterial;
}

const std::shared_ptr<Material>& Graphic::UnmaskedMaterial() const {
    return Material::Default();
}

}  // namespace Engine

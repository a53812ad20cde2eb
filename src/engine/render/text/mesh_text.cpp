#include "engine/render/text/mesh_text.h"

namespace Engine {

Bounds MeshText::WorldBounds() const {
    // Wide enough for any alignment, with an em to spare for accents, outline and shadow.
    const Vector2 reach = glm::max(size, 2.0F * LayOut(size).Size()) + fontSize;
    return Bounds{{}, Vector3(reach, 0)}.Transformed(GetTransform()->LocalToWorld());
}

void MeshText::Paint(Painter& painter) {
    PaintText(painter, Rect::FromMinMax(-size / 2.0F, size / 2.0F), color);
}

void MeshText::Awake() {
    if (SharedMaterial() == Material::Default()) SetSharedMaterial(GlyphMaterial());
}

}  // namespace Engine

#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace Engine {
namespace {

/// As shares of the whole.
Rect FilledPart(FillOrigin origin, float amount) {
    switch (origin) {
        case FillOrigin::Right: return {1 - amount, 0, amount, 1};
        case FillOrigin::Bottom: return {0, 0, 1, amount};
        case FillOrigin::Top: return {0, 1 - amount, 1, amount};
        case FillOrigin::Left: break;
    }
    return {0, 0, amount, 1};
}

Rect PartOf(const Rect& whole, const Rect& shares) {
    return Rect::FromMinMax(whole.Min() + whole.Size() * shares.Min(),
                            whole.Min() + whole.Size() * shares.Max());
}

Rect LargestOfShape(const Rect& box, Vector2 shape) {
    const Vector2 half = shape * std::min(box.width / shape.x, box.height / shape.y) / 2.0F;
    return Rect::FromMinMax(box.Center() - half, box.Center() + half);
}

}  // namespace

void Image::Paint(Painter& painter) {
    if (fillAmount <= 0) return;
    const Rect filled = FilledPart(fillOrigin, Clamp01(fillAmount));
    if (sprite) {
        const Rect rect =
            preserveAspect ? LargestOfShape(LocalRect(), sprite->Size()) : LocalRect();
        painter.Draw(*sprite, {rect, GetColor(), borderScale, filled});
    } else {
        painter.Draw(Quad{PartOf(LocalRect(), filled), GetColor()});
    }
}

}  // namespace Engine

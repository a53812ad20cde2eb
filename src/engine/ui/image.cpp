/*
 * Draws the filled share of a sprite or plain colour, and works out the band in which the image
 * hides the world behind it. Both start from the local rectangle; the band is then taken to world
 * space.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace Engine {
namespace {

/// As shares of the whole.
Rect FilledPart(FillOrigin origin, float amount) {
    // For an amount of 0.25, Right gives x from 0.75 to 1 and Left gives x from 0 to 0.25.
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

// A square shape of 50 in a box of 200 by 100 is scaled by min(4, 2) = 2, giving 100 by 100 about
// the box's centre.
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

std::optional<Rect> Image::OpaqueBand() const {
    if (!hidesWorld || !IsRunning() || !sprite || fillAmount < 1 || preserveAspect ||
        GetColor().a < 1)
        return std::nullopt;
    const Matrix4 toWorld = GetTransform()->LocalToWorld();
    // These terms mix x and y. When turned or skewed, the image would not fill the upright
    // rectangle returned below.
    if (toWorld[0][1] != 0 || toWorld[1][0] != 0) return std::nullopt;
    const Rect rect = LocalRect();
    const float units = UnitsPerSpritePixel(*sprite, {rect, GetColor(), borderScale}).y;
    // Borders of 10 and 20 pixels at 2 units each cut a height of 0 to 100 down to 20 to 60.
    // Borders that meet leave no band.
    const Vector2 low = rect.Min() + Vector2(0, sprite->GetBorder().low.y * units);
    const Vector2 high = rect.Max() - Vector2(0, sprite->GetBorder().high.y * units);
    if (high.y <= low.y) return std::nullopt;
    const Vector2 a(toWorld * Vector4(low, 0, 1));
    const Vector2 b(toWorld * Vector4(high, 0, 1));
    // A negative scale or a half turn swaps the corners, so they are sorted again.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace Engine

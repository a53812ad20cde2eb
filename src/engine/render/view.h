#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Engine {

class RenderTexture;

/// Where drawing goes, and how the world maps onto it.
struct View {
    Matrix4 worldToClip;
    Vector3 forward = Axis::forward;
    const RenderTexture* target = nullptr;  ///< null for the screen
    /// The part of the picture that shows what is drawn, in shares of it from its bottom left.
    /// Nothing is drawn on the picture outside it.
    Rect shown = Rect::Unit();

    /// The screen, with world positions that are pixels from its bottom left.
    static View OfScreen();

    /// Of the target, in pixels.
    Vector2 Size() const;

    /// The width of a pixel at a point, in world units.
    float PixelSizeAt(const Vector3& point) const;
};

}  // namespace Engine

#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace Engine {

/// The margin, in pixels, by which a band of that reach is larger than its picture on every side.
int OutlineMargin(Vector2 reach);

/// A white band around the picture's visible shape, reaching so many pixels along x and along y.
/// Faint parts such as shadows are not of the shape, and holes in it get no band.
Bitmap OutlineBand(const Bitmap& picture, Vector2 reach);

}  // namespace Engine

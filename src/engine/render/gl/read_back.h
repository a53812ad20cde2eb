#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

class RenderTexture;

/// The pixels at the bottom left of a render texture, or for null of the screen's picture. Throws
/// `std::runtime_error` without graphics.
Bitmap ReadBack(const RenderTexture* source, int width, int height);

}  // namespace Engine

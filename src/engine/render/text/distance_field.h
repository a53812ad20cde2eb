#pragma once

#include "engine/render/text/grey_image.h"

namespace Engine {

/// Turns a shape's coverage into its signed distance field, `reduction` times smaller and with a
/// margin of `spread` texels all round. A texel is 255 at `spread` texels inside the shape, half
/// that on its edge, and 0 at `spread` texels outside.
GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, int spread);

}  // namespace Engine

/*
 * Hands the painter one quad; the texture stays owned by the graphic.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/painter.h"

namespace Engine {

void RawImage::Paint(Painter& painter) {
    painter.Draw(Quad{LocalRect(), GetColor(), texture.get()});
}

}  // namespace Engine

/*
 * Copies pixels of a render texture or the screen into a bitmap, as they stand after the shapes
 * gathered so far.
 */
#include "engine/render/gl/read_back.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/render/gl/batcher.h"

namespace Engine {

Bitmap ReadBack(const RenderTexture* source, int width, int height) {
    if (!Screen::HasGraphics()) throw std::runtime_error("there are no graphics to read");
    // Shapes still in the open batch would otherwise be absent from the pixels.
    RunLocal<Batcher>().Flush();
    const Picture area = BindTarget(source);
    Bitmap bitmap(width, height);
    glReadPixels(area.x, area.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace Engine

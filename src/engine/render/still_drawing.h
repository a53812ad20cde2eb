#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/batcher.h"

namespace Engine {

class Painter;
class RenderTexture;

/// What a camera draws of its still layers, kept in a texture the size of its picture, so that a
/// frame in which they look as they did costs one quad. When some of it changes, only the
/// rectangle of pixels that holds the change is drawn again; when the view, the picture's size or
/// any texture changes, all of it is. Only plainly blended colour can be kept: from the first
/// batch that reads the time, a texture that is drawn into or the stencil, or that blends
/// otherwise, what follows is drawn as it comes.
///
/// The texture is laid down with one quad, or by the renderer drawn just before the run when that
/// renderer's shader samples `Properties::stillLayers`: it is then drawn after the run is brought
/// up to date, and lays the texture over its own colour, which saves shading the picture twice. It
/// must then cover all that the still layers draw.
class StillDrawing {
public:
    StillDrawing();
    ~StillDrawing();
    StillDrawing(const StillDrawing&) = delete;
    StillDrawing& operator=(const StillDrawing&) = delete;

    /// Keeps what is drawn from now on, until `Update`.
    void Begin();
    /// Stops keeping, and brings the texture up to date for the view. Returns it, or null when none
    /// of the run could be kept.
    std::shared_ptr<RenderTexture> Update(const View& view);
    /// Lays the texture over the view with one quad.
    void Show(const View& view) const;
    /// Draws the rest of the run, which could not be kept.
    void DrawRest() const;

    /// How many pixels the last `Update` drew again into the texture.
    int RedrawnPixels() const { return redrawnPixels; }

private:
    /// A rectangle of pixels in the texture, empty when `width` is not positive.
    struct Area {
        int left = 0;
        int bottom = 0;
        int right = 0;  ///< past the last column
        int top = 0;    ///< past the last row

        bool IsEmpty() const { return right <= left || top <= bottom; }
        void Add(const Area& other);
    };

    std::size_t KeepableCount() const;
    /// What differs between the texture and this frame's batches; all of it when they cannot be
    /// compared.
    Area Changed(std::size_t count, const View& view, Area whole);
    Area Covering(const Batcher::Batch& batch, std::span<const std::uint32_t> corners) const;
    void Redraw(std::size_t count, const View& view, const Area& area);

    Batcher::Recording fresh;  ///< this frame's batches
    Batcher::Recording kept;   ///< what the texture holds, and the batches after them
    std::size_t keptCount = 0;
    bool valid = false;
    Matrix4 keptWorldToClip{0};
    std::uint64_t keptTextureChanges = 0;
    std::shared_ptr<RenderTexture> texture;
    Matrix4 worldToPixel{1};  ///< of this frame's view
    std::vector<bool> moved;  ///< of the vertices of the batch being compared
    int redrawnPixels = 0;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

namespace Engine {

/// Points GL at a render texture, or for null at the screen, and returns the area to draw in.
Picture BindTarget(const RenderTexture* target);

/// The pixels of `area` that lie in the `shown` shares of it and within `scissor` if one is given;
/// none when that is all of it.
std::optional<Picture> Within(const Picture& area, const Rect& shown, const Picture* scissor);

/// Whether GL is one of Mesa's renderers that shade on this machine's processors, "llvmpipe" or
/// "softpipe", rather than a GPU. It asks the current context.
bool RendersInSoftware();

/// Gathers world-space triangles until something changes that a draw call cannot span. One stream
/// of vertices serves quads, meshes and lines alike, and its memory is kept from frame to frame.
class Batcher {
public:
    struct Vertex {
        Vector3 position;
        Vector2 textureUv;
        Vector2 uv;  ///< across the whole shape, wherever its picture lies in the texture
        Pixel tint;
        Vector4 data;
    };

    /// What all triangles of a draw call share.
    struct Key {
        const Shader* shader = nullptr;
        const Texture* mainTexture = nullptr;
        std::array<const Texture*, Shader::maxTextures> textures{};
        RenderState state;

        bool operator==(const Key&) const = default;
    };

    /// Room for one shape, to be filled before the batcher is next called.
    class Space {
    public:
        Space(std::span<Vertex> vertices, std::span<std::uint32_t> indices, std::size_t first)
            : vertices(vertices), indices(indices), first(first) {}

        // Corners count from the first of this shape's vertices.
        void AddIndex(std::size_t corner) { indices[used++] = first + corner; }
        void AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
            for (const std::size_t corner : {a, b, c}) AddIndex(corner);
        }
        void AddQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
            AddTriangle(a, b, c);
            AddTriangle(a, c, d);
        }

        std::span<Vertex> vertices;

    private:
        std::span<std::uint32_t> indices;
        std::size_t first;
        std::size_t used = 0;
    };

    /// How each texture of a key is filtered and wrapped, which can change between frames.
    using Sampling = std::array<std::uint8_t, Shader::maxTextures + 1>;

    /// A batch kept instead of drawn, with all that drawing it takes.
    struct Batch {
        Key key;
        Sampling sampling{};
        std::vector<Vertex> vertices;
        std::vector<Vector4> values;
        std::vector<std::uint32_t> indices;
    };

    /// Batches in the order they came. Their memory is kept from one use to the next.
    class Recording {
    public:
        void Clear();
        std::span<const Batch> Batches() const { return std::span(batches).first(used); }
        /// Room for one more.
        Batch& Add();

        /// Whether a clear came while it recorded, so that its batches had to be drawn.
        bool interrupted = false;

    private:
        std::vector<Batch> batches;
        std::size_t used = 0;
    };

    Batcher();

    /// Keeps each batch for the current view in `recording` in place of drawing it, until called
    /// with null.
    void RecordInto(Recording* recording);
    /// Draws a kept batch into the view, within `scissor` if one is given.
    void Draw(const Batch& batch, const Picture* scissor = nullptr);

    /// Draws into `next` from now on, and returns the view before it. Either may be null.
    const View* SwitchView(const View* next);

    /// `shapeValues` are the shader's numeric properties for this shape.
    Space Reserve(const Key& shapeKey, std::span<const Vector4> shapeValues,
                  std::size_t vertexCount, std::size_t indexCount);

    /// Zeroes the view's stencil, and fills it with the colour if one is given; only within
    /// `scissor` if one is given.
    void Clear(const Color* color, const Picture* scissor = nullptr);

    void Flush();
    /// Flushes, and has GL start on all that it was given, without waiting for it.
    void Submit();

    /// Which of its shader's programs a batch is drawn with.
    static Shader::Variant VariantOf(const Key& batchKey);
    static Sampling SamplingOf(const Key& batchKey);

    /// Blanks the host's whole framebuffer, the letterbox included.
    void BlankScreen();

    /// One clear pixel, for a texture that must read as nothing when it is not given.
    const Texture& ClearTexture() const { return clear; }

    int drawCalls = 0;

private:
    bool IsRecording() const;
    Picture Bind(const RenderTexture* target);
    void DrawBatch(const Batch& batch, const Picture* scissor = nullptr);
    void BindTextures(const Key& batchKey);
    void UploadVertices(const Batch& batch);

    const View* view = nullptr;
    const RenderTexture* boundTexture = nullptr;  ///< the target that it last bound, if a texture
    const bool inSoftware = Screen::HasGraphics() && RendersInSoftware();
    Recording* recording = nullptr;
    const View* recordedView = nullptr;
    Batch open;  ///< the one being gathered

    Texture white{1, 1};  ///< stands in for a texture that was not given
    Texture clear{1, 1};

    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject valueBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
};

}  // namespace Engine

#pragma once

#include <span>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace Engine {

class Mesh;
class Sprite;

/// A rectangle in the local x-y plane.
struct Quad {
    Rect rect;
    Color color = Colors::white;
    const Texture* texture = nullptr;  ///< null for the material's
    Rect uv{0, 0, 1, 1};               ///< the part of the texture that is shown
    Vector4 data;                      ///< for the shader
};

/// A sprite stretched over a rectangle in the local x-y plane.
struct SpriteQuad {
    Rect rect;
    Color color = Colors::white;
    float borderScale = 1;   ///< local units to a pixel of the sprite's border
    Rect shown{0, 0, 1, 1};  ///< the part of the rectangle that is drawn, as shares of it
};

/// Local units to a pixel of the sprite as the quad draws it, or of its border if it has one.
/// Borders that would overlap shrink, on both axes alike so that round corners stay round.
Vector2 UnitsPerSpritePixel(const Sprite& sprite, const SpriteQuad& quad);

/// A line that faces the camera, with soft edges.
struct Stroke {
    std::span<const Vector3> points;
    float width = 0;  ///< in world units
    Color startColor = Colors::white;
    Color endColor = startColor;
    bool closed = false;
};

/// Draws shapes into a view in the order given; neighbours that share shader, textures and state
/// go in one draw call. Textures and shaders must outlive it. It needs `Screen::HasGraphics()`.
class Painter {
public:
    explicit Painter(const View& view);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    /// Finishes drawing, and hands back to the painter that this one interrupted.
    ~Painter();

    const View& GetView() const { return view; }

    /// Fills the view with a colour, and zeroes its stencil.
    void Clear(Color color);
    void ClearStencil();

    /// For the shapes that follow. The identity at first.
    void SetTransform(const Matrix4& localToWorld) { transform = localToWorld; }
    /// For the shapes that follow; the values are copied. The default material at first.
    void SetMaterial(const Material& material, const PropertyBlock* overrides = nullptr);

    /// Pixels to a local unit, along local x and y.
    Vector2 PixelsPerUnit() const;

    void Draw(const Quad& quad);
    void Draw(const Sprite& sprite, const SpriteQuad& quad);
    void Draw(const Mesh& mesh, int subMesh);
    void Draw(const Stroke& stroke);

    // A band around the visible shape, so many world units wide, to go behind the shape itself.
    void DrawOutline(const Sprite& sprite, const SpriteQuad& quad, float width);
    void DrawOutline(const Mesh& mesh, Color color, float width);

private:
    /// Makes room in the batch, starting a new one if need be.
    Batcher::Space Reserve(const Texture* texture, std::size_t vertices, std::size_t indices);
    Vector3 ToWorld(const Vector3& local) const { return transform * Vector4(local, 1); }
    Pixel Tinted(Color color) const;

    void DrawPatch(const Quad& quad, const Rect& shapeUv);
    void DrawSliced(const Sprite& sprite, const SpriteQuad& quad, float outlineWidth);
    void DrawSoftEdge(const Mesh& polygon);
    void DrawDisc(const Vector3& centre, float radius, Color color);

    View view;
    Batcher& batcher;
    const View* interrupted = nullptr;
    Matrix4 transform;
    Batcher::Key key;
    const Texture* materialTexture = nullptr;
    Color materialColor;
    std::array<Vector4, Shader::maxValues> values;
};

}  // namespace Engine

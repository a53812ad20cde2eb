/*
 * Turns shapes into vertices for a batcher that painters share. `SetMaterial` resolves shader,
 * state, textures and values into a key, and each shape then reserves room under that key and
 * writes its vertices in world space. Transform and material therefore affect only the shapes that
 * come after them.
 */
#include "engine/render/painter.h"

#include <cassert>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"

namespace Engine {
namespace {

// Opacity is set again after the multiplication, which scales it too: (1, 0.5, 0, 0.5) becomes
// (0.5, 0.25, 0, 0.5).
Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(alpha);
}

}  // namespace

Painter::Painter(const View& view) : view(view), batcher(RunLocal<Batcher>()) {
    assert(Screen::HasGraphics());
    SetMaterial(*Material::Default());
    // The batcher holds on to the pointer, so it gets the member and not the parameter, which may
    // be gone sooner.
    interrupted = batcher.SwitchView(&this->view);
}

Painter::~Painter() {
    // Painters that interrupt each other must therefore end in reverse order.
    batcher.SwitchView(interrupted);
}

void Painter::Clear(Color color) {
    const Color premultiplied = Premultiplied(color);
    // The screen has nothing behind it for an opacity to show.
    const Color fill = view.target ? premultiplied : color.WithAlpha(1);
    batcher.Clear(&fill);
}

void Painter::ClearStencil() {
    batcher.Clear(nullptr);
}

void Painter::SetMaterial(const Material& material, const PropertyBlock* overrides) {
    // An override wins for its own property only; the rest still come from the material.
    const auto find = [&](Property property) {
        const PropertyBlock::Entry* entry = overrides ? overrides->Find(property) : nullptr;
        return entry ? entry : material.Find(property);
    };
    const auto valueOf = [&](Property property, const Vector4& fallback) {
        const auto* entry = find(property);
        return entry ? entry->value : fallback;
    };
    const auto textureOf = [&](Property property) {
        const auto* entry = find(property);
        return entry ? entry->texture.get() : nullptr;
    };

    const Shader& shader = material.GetShader();
    key = {.shader = &shader, .state = material};
    // Must come before the stencil reset below, or it would put a comparison back into the cleared
    // state.
    if (const auto* comparison = find(Properties::stencilComparison)) {
        key.state.stencil.comparison =
            static_cast<StencilComparison>(RoundToInt(comparison->value.x));
    }
    // A render texture has no stencil, so every test passes there: a shape that only tests it
    // then shares a batch with those that do not.
    if (view.target && key.state.stencil.pass == StencilOperation::Keep) key.state.stencil = {};
    for (std::size_t i = 0; i < shader.Samplers().size(); ++i) {
        const Property property = shader.Samplers()[i].property;
        const Texture* texture = textureOf(property);
        key.textures[i] =
            texture || property != Properties::stillLayers ? texture : &batcher.ClearTexture();
    }
    // Values are stored in the order in which the shader lists them, with its fallback for those
    // not set.
    for (std::size_t i = 0; i < shader.Values().size(); ++i) {
        values[i] = valueOf(shader.Values()[i].property, shader.Values()[i].fallback);
    }
    // Kept out of the key, since each shape may bring a texture of its own.
    materialTexture = textureOf(Properties::mainTexture);
    const Vector4 color = valueOf(Properties::color, Vector4(1));
    materialColor = {color.x, color.y, color.z, color.w};
}

Vector2 Painter::PixelsPerUnit() const {
    // The first two columns' lengths are the world size of a local unit. At scale 2, with pixels
    // 0.01 wide, that makes 200.
    return Vector2(Magnitude(Vector3(transform[0])), Magnitude(Vector3(transform[1]))) /
           view.PixelSizeAt(transform[3]);
}

Batcher::Space Painter::Reserve(const Texture* texture, std::size_t vertices, std::size_t indices) {
    key.mainTexture = texture ? texture : materialTexture;
    // Only as many values as the shader lists; the rest of the array may be left from an earlier
    // material.
    return batcher.Reserve(key, std::span(values).first(key.shader->Values().size()), vertices,
                           indices);
}

Pixel Painter::Tinted(Color color) const {
    // Tints before premultiplying, so two opacities of 0.5 give 0.25 and the colour is scaled by
    // that.
    return Pixel::From(Premultiplied(color * materialColor));
}

void Painter::Draw(const Quad& quad) {
    DrawPatch(quad, Rect::Unit());
}

void Painter::DrawPatch(const Quad& quad, const Rect& shapeUv) {
    const Pixel tint = Tinted(quad.color);
    Batcher::Space space = Reserve(quad.texture, 4, 6);
    auto vertex = space.vertices.begin();
    // Clockwise with y up, the order in which `AddQuad` gets them below.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        *vertex++ = {ToWorld({quad.rect.PointAt(corner), 0}), quad.uv.PointAt(corner),
                     shapeUv.PointAt(corner), tint, quad.data};
    }
    space.AddQuad(0, 1, 2, 3);
}

}  // namespace Engine

#include "engine/render/painter.h"

#include <cassert>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_atlas.h"

namespace Engine {
namespace {

constexpr Rect wholeShape{0, 0, 1, 1};

Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(alpha);
}

Vector2 PointIn(const Rect& rect, Vector2 share) { return rect.Min() + rect.Size() * share; }

/// One axis of a nine-sliced sprite: four cuts, as shares of the rectangle and of the sprite.
struct Slices {
    std::array<float, 4> shape;
    std::array<float, 4> picture;

    /// Gives up whatever lies outside a range of the shape.
    void Trim(float from, float to) {
        const Slices whole = *this;
        for (std::size_t cut = 0; cut < shape.size(); ++cut) {
            shape[cut] = Clamp(whole.shape[cut], from, to);
            if (shape[cut] != whole.shape[cut]) picture[cut] = whole.PictureAt(shape[cut]);
        }
    }

    float PictureAt(float share) const {
        const int slice = int{share > shape[1]} + int{share > shape[2]};
        return Lerp(picture[slice], picture[slice + 1], InverseLerp(shape[slice], shape[slice + 1], share));
    }
};

/// Local units to a pixel of the sprite, or of its border if it has one. Borders that would overlap
/// shrink, on both axes alike so that round corners stay round.
Vector2 UnitsPerSpritePixel(const Sprite& sprite, const SpriteQuad& quad) {
    const Vector2 borders = sprite.GetBorder().low + sprite.GetBorder().high;
    const Vector2 room = glm::abs(quad.rect.Size());
    Vector2 units = room / sprite.Size();
    float borderScale = quad.borderScale;
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, room[axis] / borders[axis]);
    }
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) units[axis] = borderScale;
    }
    return units;
}

/// From a corner to where the sides of a band of width 2 meet, to the left of the way as seen along
/// `forward`. At a hairpin it is cut short.
Vector3 Mitre(const Vector3& before, const Vector3& corner, const Vector3& after, const Vector3& forward) {
    constexpr float longest = 2.5F;
    const Vector3 in = Normalized(Cross(forward, corner - before));
    const Vector3 out = Normalized(Cross(forward, after - corner));
    const Vector3 middle = Normalized(in + out);
    return middle / std::max({Dot(middle, in), Dot(middle, out), 1 / longest});
}

}  // namespace

Painter::Painter(const View& view) : view(view), batcher(RunLocal<Batcher>()) {
    assert(Screen::HasGraphics());
    SetMaterial(*Material::Default());
    interrupted = batcher.SwitchView(&this->view);
}

Painter::~Painter() { batcher.SwitchView(interrupted); }

void Painter::Clear(Color color) {
    const Color premultiplied = Premultiplied(color);
    // The screen has nothing behind it for an opacity to show.
    const Color fill = view.target ? premultiplied : color.WithAlpha(1);
    batcher.Clear(&fill);
}

void Painter::ClearStencil() { batcher.Clear(nullptr); }

void Painter::SetMaterial(const Material& material, const PropertyBlock* overrides) {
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
    if (const auto* comparison = find(Properties::stencilComparison)) {
        key.state.stencil.comparison = static_cast<StencilComparison>(RoundToInt(comparison->value.x));
    }
    for (std::size_t i = 0; i < shader.Samplers().size(); ++i) {
        key.textures[i] = textureOf(shader.Samplers()[i].property);
    }
    for (std::size_t i = 0; i < shader.Values().size(); ++i) {
        values[i] = valueOf(shader.Values()[i].property, shader.Values()[i].fallback);
    }
    materialTexture = textureOf(Properties::mainTexture);
    const Vector4 color = valueOf(Properties::color, Vector4(1));
    materialColor = {color.x, color.y, color.z, color.w};
}

Vector2 Painter::PixelsPerUnit() const {
    return Vector2(Magnitude(Vector3(transform[0])), Magnitude(Vector3(transform[1]))) /
           view.PixelSizeAt(transform[3]);
}

Batcher::Space Painter::Reserve(const Texture* texture, std::size_t vertices, std::size_t indices) {
    key.mainTexture = texture ? texture : materialTexture;
    return batcher.Reserve(key, std::span(values).first(key.shader->Values().size()), vertices, indices);
}

Pixel Painter::Tinted(Color color) const { return Pixel::From(Premultiplied(color * materialColor)); }

void Painter::Draw(const Quad& quad) { DrawPatch(quad, wholeShape); }

void Painter::DrawPatch(const Quad& quad, const Rect& shapeUv) {
    const Pixel tint = Tinted(quad.color);
    Batcher::Space space = Reserve(quad.texture, 4, 6);
    auto vertex = space.vertices.begin();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        *vertex++ = {ToWorld({PointIn(quad.rect, corner), 0}), PointIn(quad.uv, corner),
                     PointIn(shapeUv, corner), tint, quad.data};
    }
    space.AddQuad(0, 1, 2, 3);
}

void Painter::Draw(const Sprite& sprite, const SpriteQuad& quad) { DrawSliced(sprite, quad, 0); }

void Painter::DrawOutline(const Sprite& sprite, const SpriteQuad& quad, float width) {
    if (width > 0) DrawSliced(sprite, quad, width);
}

void Painter::DrawSliced(const Sprite& sprite, const SpriteQuad& quad, float outlineWidth) {
    const Vector2 units = UnitsPerSpritePixel(sprite, quad);
    const Vector2 density = units * PixelsPerUnit();
    if (!IsFinite(density) || density.x <= 0 || density.y <= 0) return;
    const Vector2 reach = outlineWidth / view.PixelSizeAt(transform[3]) / density;
    const auto& raster = RunLocal<SpriteAtlas>().Find(sprite, std::max(density.x, density.y), reach);
    if (!raster.texture) return;

    const auto slicesAlong = [&](int axis) {
        const auto cuts = [&](float sharePerPixel) {
            const float margin = raster.margin[axis] * sharePerPixel;
            const float low = sprite.GetBorder().low[axis] * sharePerPixel;
            const float high = sprite.GetBorder().high[axis] * sharePerPixel;
            return std::array{-margin, low, std::max(low, 1 - high), 1 + margin};
        };
        Slices slices{cuts(units[axis] / std::abs(quad.rect.Size()[axis])), cuts(1 / sprite.Size()[axis])};
        if (quad.shown != wholeShape) slices.Trim(quad.shown.Min()[axis], quad.shown.Max()[axis]);
        return slices;
    };
    const Slices across = slicesAlong(0);
    const Slices up = slicesAlong(1);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](std::array<float, 4> Slices::*cuts, const Rect& within) {
                return Rect::FromMinMax(PointIn(within, {(across.*cuts)[column], (up.*cuts)[row]}),
                                        PointIn(within, {(across.*cuts)[column + 1], (up.*cuts)[row + 1]}));
            };
            const Rect shape = cell(&Slices::shape, wholeShape);
            if (shape.width <= 0 || shape.height <= 0) continue;
            DrawPatch({cell(&Slices::shape, quad.rect), quad.color, raster.texture,
                       cell(&Slices::picture, raster.uv)}, shape);
        }
    }
}

void Painter::Draw(const Mesh& mesh, int subMesh) {
    const std::span<const int> indices = mesh.SubMesh(subMesh);
    const Pixel tint = Tinted(Colors::white);
    Batcher::Space space = Reserve(nullptr, mesh.Vertices().size(), indices.size());
    for (std::size_t i = 0; i < space.vertices.size(); ++i) {
        const Vector2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2(0);
        space.vertices[i] = {ToWorld(mesh.Vertices()[i]), uv, uv, tint};
    }
    for (const int index : indices) space.AddIndex(index);
    if (mesh.IsPolygon() && key.state.blend != BlendMode::Opaque) DrawSoftEdge(mesh);
}

// The fade lies wholly outside the polygon, so no background shows between two that share an edge.
void Painter::DrawSoftEdge(const Mesh& polygon) {
    const std::vector<Vector3>& corners = polygon.Vertices();
    const std::size_t count = corners.size();
    const Vector3 back = Normalized(Cross(Vector3(transform[0]), Vector3(transform[1])));
    const float pixel = view.PixelSizeAt(ToWorld(corners[0]));
    const Pixel tint = Tinted(Colors::white);

    Batcher::Space space = Reserve(nullptr, 2 * count, 6 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const Vector3 corner = ToWorld(corners[i]);
        const Vector3 outward = Mitre(ToWorld(corners[(i + count - 1) % count]), corner, ToWorld(corners[next]), back);
        const Vector2 uv = i < polygon.Uvs().size() ? polygon.Uvs()[i] : Vector2(0);
        space.vertices[2 * i] = {corner, uv, uv, tint};
        space.vertices[2 * i + 1] = {corner + outward * pixel, uv, uv, Pixel{}};
        space.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
}

void Painter::Draw(const Stroke& stroke) {
    const std::size_t count = stroke.points.size();
    if (count < 2 || stroke.width <= 0) return;
    const std::size_t segments = stroke.closed ? count : count - 1;
    const auto pointAt = [&](std::size_t i) {
        return ToWorld(stroke.points[stroke.closed ? i % count : std::min(i, count - 1)]);
    };

    // Four vertices across: the colour fades over the outermost pixel on either side.
    constexpr std::size_t across = 4;
    Batcher::Space space = Reserve(nullptr, across * (segments + 1), 6 * (across - 1) * segments);
    for (std::size_t i = 0; i <= segments; ++i) {
        const Vector3 point = pointAt(i);
        const Vector3 before = i > 0 || stroke.closed ? pointAt(i > 0 ? i - 1 : count - 1) : point;
        const Vector3 left = Mitre(before, point, pointAt(i + 1), view.forward);
        const float pixel = view.PixelSizeAt(point);
        const float outer = (stroke.width + pixel) / 2;
        const float inner = std::max(outer - pixel, 0.0F);
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        const Pixel tint = Tinted(Lerp(stroke.startColor, stroke.endColor, along));

        const std::array<float, across> offsets{-outer, -inner, inner, outer};
        for (std::size_t lane = 0; lane < across; ++lane) {
            const std::size_t here = across * i + lane;
            const Vector2 uv(along, (offsets[lane] / outer + 1) / 2);
            const bool isEdge = lane == 0 || lane == across - 1;
            space.vertices[here] = {point + left * offsets[lane], uv, uv, isEdge ? Pixel{} : tint};
            if (i > 0 && lane > 0) space.AddQuad(here - across - 1, here - across, here, here - 1);
        }
    }
}

void Painter::DrawOutline(const Mesh& mesh, Color color, float width) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const auto onScreen = [&](int index) {
        const Vector4 clip = view.worldToClip * Vector4(ToWorld(vertices[index]), 1);
        return Vector2(clip) / clip.w;
    };
    for (const Mesh::Edge& edge : mesh.Edges()) {
        // The shape ends at an edge unless there is a triangle on either side of it.
        const Vector2 from = onScreen(edge.from);
        const Vector2 along = onScreen(edge.to) - from;
        const auto side = [&](int corner) { return corner < 0 ? 0 : Cross(along, onScreen(corner) - from); };
        if (side(edge.opposite[0]) * side(edge.opposite[1]) < 0) continue;

        const std::array ends{vertices[edge.from], vertices[edge.to]};
        Draw(Stroke{ends, 2 * width, color});
        for (const Vector3& end : ends) DrawDisc(ToWorld(end), width, color);
    }
}

void Painter::DrawDisc(const Vector3& centre, float radius, Color color) {
    constexpr std::size_t sides = 12;
    const Quaternion facing = LookRotation(view.forward);
    const float pixel = view.PixelSizeAt(centre);
    const Pixel tint = Tinted(color);

    Batcher::Space space = Reserve(nullptr, 2 * sides + 1, 9 * sides);
    space.vertices.back() = {.position = centre, .tint = tint};
    for (std::size_t i = 0; i < sides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / sides;
        const Vector3 outward = facing * Vector3(std::cos(angle), std::sin(angle), 0);
        space.vertices[2 * i] = {.position = centre + outward * std::max(radius - pixel / 2, 0.0F), .tint = tint};
        space.vertices[2 * i + 1] = {.position = centre + outward * (radius + pixel / 2)};
        const std::size_t next = (i + 1) % sides;
        space.AddTriangle(2 * sides, 2 * i, 2 * next);
        space.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
}

}  // namespace Engine

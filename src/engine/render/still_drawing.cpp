/*
 * Keeps the leading batches of a run in a texture and repaints only the rectangle where they
 * differ from the frame before. Each frame `Begin` records into `fresh`, `Update` compares that
 * with `kept` and swaps the two, and only then can `Show` and `DrawRest` put the texture and the
 * leftover batches on the view. Within `Update`, `Changed` gathers the differences into one area
 * by way of `Covering`, and `Redraw` repaints it. `worldToPixel` must be set before `Changed`
 * runs, because `Covering` projects with it.
 */
#include "engine/render/still_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"

namespace Engine {
namespace {

/// Beyond a shape's triangles, for the pixels that its edges' smoothing and a shader's
/// derivatives reach; and a change is drawn again in whole blocks of this many pixels.
constexpr int margin = 2;
constexpr int block = 4;

bool ReadsTime(const Batcher::Key& key) {
    try {
        return key.shader->Program(Batcher::VariantOf(key)).ReadsTime();
    } catch (const std::runtime_error&) {
        return true;  // drawn as it comes, which reports the fault
    }
}

bool CanBeKept(const Batcher::Key& key) {
    const auto drawnInto = [](const Texture* texture) {
        return dynamic_cast<const RenderTexture*>(texture) != nullptr;
    };
    return key.state.blend == BlendMode::Alpha && key.state.writeColor &&
           key.state.stencil.comparison == StencilComparison::Disabled &&
           !drawnInto(key.mainTexture) && std::ranges::none_of(key.textures, drawnInto) &&
           !ReadsTime(key);
}

// Compares bits, not values, so 0 and -0 count as different. Empty data is handled apart, since
// `data()` may then be null, which `memcmp` does not allow.
bool SameBytes(const auto& a, const auto& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

Vector2 PictureSize(const View& view) {
    if (view.target) return {view.target->Width(), view.target->Height()};
    const Picture picture = Screen::Viewport();
    return {picture.width, picture.height};
}

}  // namespace

void StillDrawing::Area::Add(const Area& other) {
    if (other.IsEmpty()) return;
    // An empty area still has coordinates: joining {0, 0, 0, 0} with {50, 50, 60, 60} by minimum
    // and maximum would stretch the result to the corner at 0, 0.
    if (IsEmpty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

StillDrawing::StillDrawing() = default;
StillDrawing::~StillDrawing() = default;

void StillDrawing::Begin() {
    fresh.Clear();
    RunLocal<Batcher>().RecordInto(&fresh);
}

std::shared_ptr<RenderTexture> StillDrawing::Update(const View& view) {
    // Recording ends before anything is redrawn, since `Redraw` uses the same batcher and its
    // draws must not land in `fresh`.
    RunLocal<Batcher>().RecordInto(nullptr);
    redrawnPixels = 0;

    const glm::ivec2 size = PictureSize(view);
    const std::size_t count = fresh.interrupted ? 0 : KeepableCount();
    if (count > 0) {
        if (!texture || texture->Width() != size.x || texture->Height() != size.y) {
            texture = std::make_shared<RenderTexture>(size.x, size.y);
            texture->filter = TextureFilter::Point;
            // A new texture holds nothing of the last frame, so `Changed` must answer with the
            // whole picture.
            valid = false;
        }
        // Takes clip space from -1..1 to 0..size: in a picture 200 wide, x = 0.5 with w = 1
        // becomes 0.5 * 100 + 100 = 150.
        worldToPixel = glm::translate(Matrix4(1), Vector3(Vector2(size) / 2.0F, 0)) *
                       glm::scale(Matrix4(1), Vector3(Vector2(size) / 2.0F, 1)) * view.worldToClip;
        const Area changed = Changed(count, view, {0, 0, size.x, size.y});
        if (!changed.IsEmpty()) Redraw(count, view, changed);
    }

    // `kept` is this frame's run from here on, which `DrawRest` relies on. With a count of 0 it
    // draws the whole run.
    std::swap(fresh, kept);
    keptCount = count;
    valid = count > 0;
    keptWorldToClip = view.worldToClip;
    keptTextureChanges = Texture::Changes();
    return valid ? texture : nullptr;
}

void StillDrawing::DrawRest() const {
    Batcher& batcher = RunLocal<Batcher>();
    for (const Batcher::Batch& batch : kept.Batches().subspan(keptCount)) batcher.Draw(batch);
}

// Stops at the first batch that fails, even if later ones would pass, because blending depends on
// order: of plain, plain, timed, plain the count is 2, and the last two are left to `DrawRest`.
std::size_t StillDrawing::KeepableCount() const {
    const auto batches = fresh.Batches();
    const auto first = std::ranges::find_if_not(
        batches, [](const Batcher::Batch& batch) { return CanBeKept(batch.key); });
    return static_cast<std::size_t>(first - batches.begin());
}

StillDrawing::Area StillDrawing::Changed(std::size_t count, const View& view, Area whole) {
    // An equal view is also what lets the old batches be projected with this frame's
    // `worldToPixel` further down.
    if (!valid || keptCount != count || keptWorldToClip != view.worldToClip ||
        keptTextureChanges != Texture::Changes()) {
        return whole;
    }
    Area changed;
    for (std::size_t i = 0; i < count; ++i) {
        const Batcher::Batch& before = kept.Batches()[i];
        const Batcher::Batch& now = fresh.Batches()[i];
        const bool sameKey = before.key == now.key && before.sampling == now.sampling;
        if (sameKey && SameBytes(before.vertices, now.vertices) &&
            SameBytes(before.values, now.values) && SameBytes(before.indices, now.indices)) {
            continue;
        }
        const bool sameShape = sameKey && before.vertices.size() == now.vertices.size() &&
                               before.values.size() == now.values.size() &&
                               before.indices.size() == now.indices.size();
        // With another key or other counts the triangles cannot be paired, so the old and the new
        // extent of the whole batch are taken.
        if (!sameShape) {
            changed.Add(Covering(before, before.indices));
            changed.Add(Covering(now, now.indices));
            continue;
        }
        // Only the triangles that moved or changed their look.
        const std::size_t vertexCount = now.vertices.size();
        const std::size_t valuesEach = vertexCount > 0 ? now.values.size() / vertexCount : 0;
        moved.assign(vertexCount, false);
        for (std::size_t v = 0; v < vertexCount; ++v) {
            moved[v] =
                std::memcmp(&before.vertices[v], &now.vertices[v], sizeof(Batcher::Vertex)) != 0 ||
                (valuesEach > 0 &&
                 std::memcmp(&before.values[v * valuesEach], &now.values[v * valuesEach],
                             valuesEach * sizeof(Vector4)) != 0);
        }
        for (std::size_t corner = 0; corner + 3 <= now.indices.size(); corner += 3) {
            const auto was = std::span(before.indices).subspan(corner, 3);
            const auto is = std::span(now.indices).subspan(corner, 3);
            const bool same = std::ranges::equal(was, is) &&
                              std::ranges::none_of(is, [&](std::uint32_t v) { return moved[v]; });
            if (same) continue;
            // Both places count: the old one has to be wiped and the new one painted.
            changed.Add(Covering(before, was));
            changed.Add(Covering(now, is));
        }
    }
    if (changed.IsEmpty()) return changed;
    // Whole blocks, within the picture.
    const auto down = [](int value) { return value - (value % block + block) % block; };
    // An extent from 13 to 18 becomes 12 to 20, and the double remainder takes negatives down as
    // well, -3 to -4. An area wholly outside the picture comes out empty below, and `Update` then
    // skips the redraw.
    const auto up = [&](int value) { return down(value + block - 1); };
    return {std::max(down(changed.left), whole.left), std::max(down(changed.bottom), whole.bottom),
            std::min(up(changed.right), whole.right), std::min(up(changed.top), whole.top)};
}

// Bounds the projected corners and adds the margin: corners from 10.3 to 14.2 across give 8 to 17.
// The test `!(clip.w > 0)` catches NaN too. Its limits are halved so that rounding to blocks
// cannot overflow, and `Changed` cuts them to the picture.
StillDrawing::Area StillDrawing::Covering(const Batcher::Batch& batch,
                                          std::span<const std::uint32_t> corners) const {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const std::uint32_t corner : corners) {
        const Vector4 clip = worldToPixel * Vector4(batch.vertices[corner].position, 1);
        // Behind the eye a point has no place on the picture, so every pixel may have changed.
        if (!(clip.w > 0) || !std::isfinite(clip.x) || !std::isfinite(clip.y) ||
            !std::isfinite(clip.w)) {
            return {std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                    std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
        }
        const Vector2 pixel = Vector2(clip) / clip.w;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (corners.empty()) return {};
    const auto clamp = [](float value) {
        constexpr float far = 1e6F;
        return static_cast<int>(std::clamp(value, -far, far));
    };
    return {clamp(std::floor(low.x)) - margin, clamp(std::floor(low.y)) - margin,
            clamp(std::ceil(high.x)) + margin, clamp(std::ceil(high.y)) + margin};
}

void StillDrawing::Redraw(std::size_t count, const View& view, const Area& area) {
    Batcher& batcher = RunLocal<Batcher>();
    const Painter into(View{view.worldToClip, view.forward, texture.get()});
    const Picture scissor{area.left, area.bottom, area.right - area.left, area.top - area.bottom};
    batcher.Clear(&Colors::clear, &scissor);
    // Every kept batch is drawn again, not only the changed ones, as the clear has wiped all of
    // them inside the rectangle.
    for (const Batcher::Batch& batch : fresh.Batches().first(count)) batcher.Draw(batch, &scissor);
    redrawnPixels = scissor.width * scissor.height;
}

// Under the identity matrix, -1 to 1 spans the whole view. Call it only when the last `Update`
// returned a texture: an older one stays in `texture` when nothing could be kept.
void StillDrawing::Show(const View& view) const {
    Painter onto(View{Matrix4(1), view.forward, view.target, view.shown});
    onto.Draw(Quad{.rect = {-1, -1, 2, 2}, .texture = texture.get()});
}

}  // namespace Engine

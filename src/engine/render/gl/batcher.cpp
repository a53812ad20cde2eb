/*
 * Gathers shapes with equal keys in one open batch and turns that into a single draw call.
 * `Reserve` adds to the batch and flushes it when the key changes; `Flush` then either draws it or
 * copies it into the recording. Whatever else alters the view or the picture, such as a clear, a
 * kept batch or a new recording, flushes first, so that things land in the order of the calls.
 * `DrawBatch` sets the target, program, textures and state anew each time and relies on none left
 * by an earlier batch.
 */
#include "engine/render/gl/batcher.h"

#include <GLES3/gl3.h>

#include <cassert>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/render_texture.h"

namespace Engine {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// The source factor of GL_ONE means that colours come already multiplied by their alpha:
// half-clear white is (0.5, 0.5, 0.5, 0.5).
void ApplyBlend(BlendMode blend) {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
        case BlendMode::OpaqueAddingAlpha:
            // Colour is replaced while alpha adds up: 0.25 drawn over 0.5 leaves 0.75.
            glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE);
            break;
        case BlendMode::Opaque: break;
    }
}

/// GL's constant for an enumerator; the first one for a number that names none.
template <class Enum, std::size_t count>
GLenum Pick(const std::array<GLenum, count>& table, Enum value) {
    // A negative number becomes a huge index here, so it gets the first entry too.
    const auto index = static_cast<std::size_t>(value);
    return table[index < count ? index : 0];
}

void ApplyStencil(const StencilState& stencil) {
    // Both tables are indexed by the enumerator's number, so they must keep the order of their
    // enums.
    constexpr std::array<GLenum, 9> comparisons{GL_ALWAYS,   GL_NEVER,  GL_LESS,
                                                GL_EQUAL,    GL_LEQUAL, GL_GREATER,
                                                GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    constexpr std::array<GLenum, 5> operations{GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};
    Switch(GL_STENCIL_TEST, stencil.comparison != StencilComparison::Disabled);
    glStencilFunc(Pick(comparisons, stencil.comparison), stencil.reference, ~0U);
    // The stencil changes only where a pixel passes, never where the stencil or depth test fails.
    glStencilOp(GL_KEEP, GL_KEEP, Pick(operations, stencil.pass));
}

void SetColorWrite(bool on) {
    glColorMask(on, on, on, on);
}

void ClearBound(const Color* color) {
    // Depth shares its buffer with the stencil, and clearing both is the quicker.
    GLbitfield buffers = GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    if (color) {
        // glClear obeys the colour mask, which a batch that writes no colour may have left off.
        SetColorWrite(true);
        glClearColor(color->r, color->g, color->b, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    glClear(buffers);
}

template <class T>
void Upload(GLenum target, GlObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    // A whole new store each time lets GL keep the old one for draws still under way, instead of
    // waiting for them.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
                 GL_STREAM_DRAW);
}

void PointAt(GLuint attribute, GLint components, GLenum type, std::size_t stride,
             std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a tint byte of 255 reads as 1.0. The pointer
    // refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so the upload has to come
    // first.
    glVertexAttribPointer(
        attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Picture BindTarget(const RenderTexture* target) {
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Picture area =
        target ? Picture{0, 0, target->Width(), target->Height()} : Screen::Viewport();
    glViewport(area.x, area.y, area.width, area.height);
    return area;
}

std::optional<Picture> Within(const Picture& area, const Rect& shown, const Picture* scissor) {
    if (shown == Rect::Unit() && !scissor) return std::nullopt;
    const auto pixel = [](int start, int length, float share) {
        // Edges are rounded, not widths, so neighbouring shares meet without gap or overlap:
        // thirds of 100 pixels end at 33, 67 and 100.
        return start + RoundToInt(Clamp01(share) * static_cast<float>(length));
    };
    glm::ivec2 low(pixel(area.x, area.width, shown.x), pixel(area.y, area.height, shown.y));
    glm::ivec2 high(pixel(area.x, area.width, shown.x + shown.width),
                    pixel(area.y, area.height, shown.y + shown.height));
    if (scissor) {
        low = glm::max(low, glm::ivec2(scissor->x, scissor->y));
        high =
            glm::min(high, glm::ivec2(scissor->x + scissor->width, scissor->y + scissor->height));
    }
    // Areas that do not meet would give a negative size, which glScissor rejects. With low at 80
    // and high at 50, high becomes 80 and the width 0, so nothing is drawn.
    high = glm::max(high, low);
    return Picture{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RendersInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

void Batcher::Recording::Clear() {
    // Only the count is reset; the batches keep their contents and memory for `Add` to hand out
    // again.
    used = 0;
    interrupted = false;
}

Batcher::Batch& Batcher::Recording::Add() {
    // A reused slot still holds its old batch, so the caller must overwrite every field. The
    // reference lasts until the list next grows.
    if (used == batches.size()) batches.emplace_back();
    return batches[used++];
}

Batcher::Batcher() {
    const Pixel pixel = Pixel::From(Colors::white);
    white.Write(0, 0, 1, 1, std::as_bytes(std::span(&pixel, 1)));
}

const View* Batcher::SwitchView(const View* next) {
    // What was gathered belongs to the old view and has to be drawn before the exchange.
    Flush();
    return std::exchange(view, next);
}

Batcher::Space Batcher::Reserve(const Key& shapeKey, std::span<const Vector4> shapeValues,
                                std::size_t vertexCount, std::size_t indexCount) {
    if (shapeKey != open.key) {
        Flush();
        open.key = shapeKey;
    }
    // Indices count from the start of the batch: a quad that follows four vertices has its corner
    // 0 at index 4.
    const std::size_t first = open.vertices.size();
    open.vertices.resize(first + vertexCount);
    open.indices.resize(open.indices.size() + indexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        // Each vertex carries its own copy of the values, so shapes whose values differ can still
        // share a draw call. Four vertices with two values add eight entries.
        for (const Vector4& value : shapeValues) open.values.push_back(value);
    }
    return {std::span(open.vertices).last(vertexCount), std::span(open.indices).last(indexCount),
            first};
}

void Batcher::RecordInto(Recording* into) {
    // The open batch still goes where the old setting sends it, so ending a recording with null
    // does not lose its last batch.
    Flush();
    recording = into;
    recordedView = view;
}

void Batcher::Draw(const Batch& batch, const Picture* scissor) {
    Flush();
    // Goes past the recording: a kept batch is drawn even while another is being recorded.
    if (!batch.indices.empty()) DrawBatch(batch, scissor);
}

void Batcher::Submit() {
    Flush();
    glFlush();
}

void Batcher::Clear(const Color* color, const Picture* scissor) {
    Flush();
    if (IsRecording()) {
        // What was kept lies under what is cleared, so it is drawn now.
        recording->interrupted = true;
        for (const Batch& batch : recording->Batches()) DrawBatch(batch);
        recording->Clear();
        // `Recording::Clear` took the mark away, so it is set again. Batches that follow are still
        // recorded.
        recording->interrupted = true;
    }
    // A view must be set by now.
    const Picture area = Bind(view->target);
    // A scissored clear is drawn pixel by pixel, so only a letterboxed picture gets one.
    const Picture within = scissor ? *scissor : area;
    // Without a colour nothing visible changes, so a clear that spills into the letterbox needs no
    // scissor.
    Switch(GL_SCISSOR_TEST, scissor || (color && (area.x > 0 || area.y > 0)));
    glScissor(within.x, within.y, within.width, within.height);
    ClearBound(color);
    glDisable(GL_SCISSOR_TEST);
}

void Batcher::BlankScreen() {
    // glClear ignores the viewport that `Bind` sets, and so reaches the letterbox as well.
    Bind(nullptr);
    ClearBound(&Colors::black);
}

void Batcher::Flush() {
    if (!open.indices.empty()) {
        if (IsRecording()) {
            // Copied into the memory that the slot had, so that each slot's stays its own size.
            Batch& kept = recording->Add();
            kept.key = open.key;
            // Taken now, since a texture's filter and wrap may change after this.
            kept.sampling = SamplingOf(open.key);
            kept.vertices.assign(open.vertices.begin(), open.vertices.end());
            kept.values.assign(open.values.begin(), open.values.end());
            kept.indices.assign(open.indices.begin(), open.indices.end());
        } else {
            DrawBatch(open);
        }
    }
    // The vectors keep their memory. The key stays too, so the next shape with the same one simply
    // starts the batch again.
    open.vertices.clear();
    open.values.clear();
    open.indices.clear();
}

void Batcher::DrawBatch(const Batch& batch, const Picture* scissor) {
    assert(view);
    // Only one variant of the shader was compiled when it was loaded. A painter flushes as it
    // ends, so a failure here must not be thrown.
    try {
        const StencilState& stencil = batch.key.state.stencil;
        const std::optional<Picture> within = Within(Bind(view->target), view->shown, scissor);
        Switch(GL_SCISSOR_TEST, within.has_value());
        if (within) glScissor(within->x, within->y, within->width, within->height);
        batch.key.shader->Program(VariantOf(batch.key))
            .Use(view->worldToClip, static_cast<float>(Time::Now()));
        BindTextures(batch.key);
        ApplyBlend(batch.key.state.blend);
        ApplyStencil(stencil);
        SetColorWrite(batch.key.state.writeColor);
        UploadVertices(batch);
        // The null is an offset into the index buffer that `UploadVertices` bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       nullptr);
        // Comes last, so a batch whose program failed is not counted.
        ++drawCalls;
    } catch (const std::runtime_error& error) {
        Log::Error("shader \"" + batch.key.shader->name + "\" " + error.what());
    }
    // Reached after a failure too. `BlankScreen` clears without setting the scissor, so it must
    // not be left on.
    glDisable(GL_SCISSOR_TEST);
}

Picture Batcher::Bind(const RenderTexture* target) {
    // A software renderer that is to read a texture which a picture handed to it still draws
    // into waits for every picture handed to it until then. So a texture is finished here, before
    // the pictures for other targets are queued behind it.
    if (inSoftware && boundTexture && boundTexture != target) glFinish();
    // Null once the screen is bound, so further batches for the screen do not wait again.
    boundTexture = target;
    return BindTarget(target);
}

bool Batcher::IsRecording() const {
    // A painter for another view that opens while recording draws as it comes.
    return recording && view == recordedView;
}

Batcher::Sampling Batcher::SamplingOf(const Key& batchKey) {
    Sampling sampling{};
    for (std::size_t i = 0; i < sampling.size(); ++i) {
        const Texture* texture = i == 0 ? batchKey.mainTexture : batchKey.textures[i - 1];
        if (texture) {
            // Zero stands for no texture. Filter 1 with wrap 0 gives 3, and with wrap 1 gives 4;
            // codes stay distinct while wrap is only 0 or 1.
            sampling[i] = static_cast<std::uint8_t>(1 + static_cast<int>(texture->filter) * 2 +
                                                    static_cast<int>(texture->wrap));
        }
    }
    return sampling;
}

Shader::Variant Batcher::VariantOf(const Key& batchKey) {
    // A batch that changes the stencil must not do so where its picture is clear, so its program
    // discards those pixels.
    return {.textured = batchKey.mainTexture != nullptr,
            .discardsClear = batchKey.state.stencil.pass != StencilOperation::Keep};
}

void Batcher::BindTextures(const Key& batchKey) {
    // With two samplers this visits units 2, 1 and 0, which leaves unit 0 active at the end.
    for (std::size_t unit = batchKey.shader->Samplers().size() + 1; unit-- > 0;) {
        const Texture* texture = unit == 0 ? batchKey.mainTexture : batchKey.textures[unit - 1];
        glActiveTexture(GL_TEXTURE0 + unit);
        // Reading the texture that is being drawn into is undefined.
        (texture && texture != view->target ? *texture : white).Bind();
    }
}

void Batcher::UploadVertices(const Batch& batch) {
    // The vertex array remembers the index buffer and the attributes, so it is bound before any of
    // them.
    glBindVertexArray(vertexArray.Name());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, batch.indices);

    Upload(GL_ARRAY_BUFFER, vertexBuffer, batch.vertices);
    PointAt(PositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    // Four floats from `textureUv` on take in `uv` as well, so the two fields must stay next to
    // each other.
    PointAt(UvsAttribute, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, textureUv));
    PointAt(TintAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
    PointAt(DataAttribute, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, data));

    const std::size_t valueCount = batch.key.shader->Values().size();
    if (valueCount > 0) Upload(GL_ARRAY_BUFFER, valueBuffer, batch.values);
    for (unsigned i = 0; i < Shader::maxValues; ++i) {
        if (i < valueCount) {
            // With two values a vertex takes 32 bytes, and value 1 starts at byte 16.
            PointAt(FirstValueAttribute + i, 4, GL_FLOAT, valueCount * sizeof(Vector4),
                    i * sizeof(Vector4));
        } else {
            // A shader with more values may have left this attribute on, pointing at data that
            // does not fit this batch.
            glDisableVertexAttribArray(FirstValueAttribute + i);
        }
    }
}

}  // namespace Engine

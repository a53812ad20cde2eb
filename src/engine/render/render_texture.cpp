/*
 * Lends render textures from a small pool for the run and binds them as GL targets. A texture
 * leaves the pool while lent and comes back through ReleaseTemporary.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/core/run_local.h"

namespace Engine {
namespace {

struct TemporaryPool {
    static constexpr std::size_t capacity = 8;

    std::vector<std::shared_ptr<RenderTexture>> idle;  ///< the longest idle first
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& idle = RunLocal<TemporaryPool>().idle;
    const auto match = std::ranges::find_if(idle, [&](const auto& texture) {
        return texture->Width() == width && texture->Height() == height;
    });
    if (match == idle.end()) return std::make_shared<RenderTexture>(width, height);
    auto texture = std::move(*match);
    idle.erase(match);
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    auto& idle = RunLocal<TemporaryPool>().idle;
    // A second release must not add it twice, or two later callers would draw into the same
    // texture.
    if (!texture || std::ranges::count(idle, texture) > 0) return;
    // When 8 are idle, the one unused for longest makes way.
    if (idle.size() == TemporaryPool::capacity) idle.erase(idle.begin());
    idle.push_back(std::move(texture));
}

void RenderTexture::BindAsTarget() const {
    // Asked before Name(), so that the texture is attached on the first bind only; the framebuffer
    // remembers it afterwards.
    const bool isNew = !framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(), 0);
}

}  // namespace Engine

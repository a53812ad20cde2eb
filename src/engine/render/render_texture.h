#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// A texture that can be drawn into. It has no stencil buffer, so every stencil test passes.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// One from the pool, with whatever it last held, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    /// Makes GL draw into this texture and read from it.
    void BindAsTarget() const;

private:
    mutable GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace Engine

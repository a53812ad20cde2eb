/*
 * Pictures are read back from render textures into textures in memory. A source that may not be a
 * render texture is first drawn into a temporary one with `Blit`; the temporary is read, then
 * released. `CopyTexture` reads through the two functions above it, while `Resize` reads for
 * itself and catches a failure on the spot.
 */
#include "lib/rendering/texture_utils.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace QuarnLib::Utils::TextureUtils {

using Engine::RenderTexture, Engine::Texture2D;

std::shared_ptr<Texture2D> ReadTexture(const RenderTexture& renderTexture) {
    auto texture = std::make_shared<Texture2D>(renderTexture.Width(), renderTexture.Height());
    texture->ReadPixels(renderTexture);
    return texture;
}

std::shared_ptr<Texture2D> ReadTextureAndApply(const RenderTexture& renderTexture) {
    auto texture = ReadTexture(renderTexture);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> CopyTexture(const Engine::Texture& texture) {
    auto temporary = RenderTexture::GetTemporary(texture.Width(), texture.Height());
    Engine::Graphics::Blit(texture, *temporary);
    auto copy = ReadTextureAndApply(*temporary);
    // Released only now, since the copy's pixels are read out of it.
    RenderTexture::ReleaseTemporary(std::move(temporary));
    return copy;
}

std::shared_ptr<Texture2D> Resize(const Texture2D& texture2D, int targetX, int targetY,
                                  Engine::TextureFilter filter) {
    auto result = std::make_shared<Texture2D>(targetX, targetY);
    result->filter = filter;
    auto temporary = RenderTexture::GetTemporary(targetX, targetY);
    // The blit does the scaling: a 256 by 128 source with a 64 by 64 target fills the whole
    // square, so proportions are not kept.
    Engine::Graphics::Blit(texture2D, *temporary);
    try {
        result->ReadPixels(*temporary);
        result->Apply();
    } catch (const std::exception&) {
        Engine::Log::Error("Read/Write is not enabled on texture " + texture2D.name);
    }
    RenderTexture::ReleaseTemporary(std::move(temporary));
    return result;
}

}  // namespace QuarnLib::Utils::TextureUtils

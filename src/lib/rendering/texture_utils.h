#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"

/// Reads pictures back from the renderer. Without graphics, all but `Resize` throw.
namespace QuarnLib::Utils::TextureUtils {

/// The pixels are in memory only, until the result is applied.
std::shared_ptr<Engine::Texture2D> ReadTexture(const Engine::RenderTexture& renderTexture);
std::shared_ptr<Engine::Texture2D> ReadTextureAndApply(const Engine::RenderTexture& renderTexture);
std::shared_ptr<Engine::Texture2D> CopyTexture(const Engine::Texture& texture);
/// `filter` is the result's. A failure to read is logged, and leaves the result clear.
std::shared_ptr<Engine::Texture2D> Resize(const Engine::Texture2D& texture2D, int targetX,
                                          int targetY, Engine::TextureFilter filter);

}  // namespace QuarnLib::Utils::TextureUtils

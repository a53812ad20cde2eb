/*
 * Loads a content file whole into an asset that its users can share.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_files.h"
#include "engine/core/asset.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// A file's text, as it stands.
struct TextAsset : Asset {
    std::string text;

    // Leaves the inherited name empty. What ReadFile throws goes on to the caller.
    static std::shared_ptr<TextAsset> FromFile(const std::string& path) {
        auto asset = std::make_shared<TextAsset>();
        asset->text = Content::ReadFile(path);
        return asset;
    }

    ENGINE_DESCRIBE(TextAsset, (), text)
};

}  // namespace Engine

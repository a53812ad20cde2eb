#pragma once

#include <string>

namespace Engine {

/// Base of the data that objects share: materials, meshes, textures, cards. An asset is held by
/// `std::shared_ptr` and freed with its last user; a clone of its holder holds the same asset.
struct Asset {
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    std::string name;
};

}  // namespace Engine

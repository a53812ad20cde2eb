#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/content/content_files.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Assets and templates by content path; docs/content.md has the format. All of these throw
/// `ContentError`.
namespace Content {

std::shared_ptr<Asset> LoadAsset(const std::string& path, const TypeInfo& type);

/// The same asset for everyone, for as long as anyone holds it. A path that ends in ".json" is a
/// record of `T`'s described fields, after which its `OnAfterRead()` runs; any other is handed to
/// `static std::shared_ptr<T> T::FromFile(const std::string& path)`.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAsset(path, TypeOf<T>()));
}

/// Read once, and kept for the run.
ObjectTemplate LoadTemplate(const std::string& path);

}  // namespace Content

/// Content that code asks for by name: the files in `resources/`, without their extensions. A name
/// that no file has gives null; a file that is wrong throws `ContentError`.
namespace Resources {

std::optional<std::string> PathOf(const std::string& name);

template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(const std::string& name) {
    const auto path = PathOf(name);
    return path ? Content::Load<T>(*path) : nullptr;
}

ObjectTemplate LoadTemplate(const std::string& name);

}  // namespace Resources
}  // namespace Engine

/*
 * Forwards loading by path to the content library of the current run, so everything loaded through
 * here is shared within that run. Named resources are first resolved to a path under the resources
 * folder, and a name without a file gives null.
 */
#include "engine/content/content.h"

#include "engine/content/content_library.h"
#include "engine/core/run_local.h"

namespace Engine {

std::shared_ptr<Asset> Content::LoadAsset(const std::string& path, const TypeInfo& type) {
    return RunLocal<ContentLibrary>().LoadAsset(path, type);
}

ObjectTemplate Content::LoadTemplate(const std::string& path) {
    return RunLocal<ContentLibrary>().LoadTemplate(path).object;
}

std::optional<std::string> Resources::PathOf(const std::string& name) {
    return Content::FindByStem("resources/" + name);
}

ObjectTemplate Resources::LoadTemplate(const std::string& name) {
    const auto path = PathOf(name);
    return path ? Content::LoadTemplate(*path) : nullptr;
}

}  // namespace Engine

#include "engine/content/content_place.h"

namespace Engine {

ContentPlace ContentPlace::Child(const std::string& key) const {
    return {file, object.empty() ? key : object + "/" + key};
}

void ContentPlace::Fail(const std::string& problem) const {
    throw ContentError(file + ": " + (object.empty() ? "" : object + ": ") + problem);
}

std::string NormalPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

JsonValue ReadJsonFile(const std::string& path) {
    const std::string text = Content::ReadFile(path);
    return ContentPlace{path}.Blame([&] { return ParseJson(text); });
}

}  // namespace Engine

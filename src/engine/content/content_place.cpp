/*
 * Names places in the content for error messages, which read like "a.json: Panel/Icon: problem",
 * without the middle part at the root of a file. Fail throws such a message and Report logs it.
 */
#include "engine/content/content_place.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

std::string Located(const ContentPlace& place, const std::string& problem) {
    return place.file + ": " + (place.object.empty() ? "" : place.object + ": ") + problem;
}

}  // namespace

ContentPlace ContentPlace::Child(const std::string& key) const {
    return {file, object.empty() ? key : object + "/" + key};
}

void ContentPlace::Fail(const std::string& problem) const {
    throw ContentError(Located(*this, problem));
}

void ContentPlace::Report(const std::string& problem) const {
    Log::Error(Located(*this, problem));
}

std::string NormalPath(const std::string& path) {
    // Works on the text alone, without the disk: "ui/../a.json" becomes "a.json".
    return std::filesystem::path(path).lexically_normal().generic_string();
}

JsonValue ReadJsonFile(const std::string& path) {
    // Read outside Blame, because the error from ReadFile already begins with the path.
    const std::string text = Content::ReadFile(path);
    return ContentPlace{path}.Blame([&] { return ParseJson(text); });
}

}  // namespace Engine

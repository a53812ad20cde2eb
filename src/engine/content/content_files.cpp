/*
 * Finds and reads files in the content folders of the running host. The folders are searched in
 * order and the first match wins, so an earlier folder hides the same file in a later one.
 */
#include "engine/content/content_files.h"

#include "engine/host/application.h"
#include "engine/storage/files.h"

namespace Engine::Content {
namespace {

const std::vector<Files::Path>& Folders() {
    return Application::Current().GetHost().Info().contentFolders;
}

}  // namespace

std::optional<std::filesystem::path> Locate(const std::string& path) {
    for (const Files::Path& folder : Folders()) {
        // With an error code the check does not throw, so a folder that cannot be reached counts
        // as one without the file.
        if (std::error_code unreachable; is_regular_file(folder / path, unreachable)) {
            return folder / path;
        }
    }
    return std::nullopt;
}

std::string ReadFile(const std::string& path) {
    const auto file = Locate(path);
    if (!file) {
        const std::string searched = Folders().empty() ? "the content" : Folders().back().string();
        throw ContentError(path + ": no such file in " + searched);
    }
    try {
        return Files::ReadText(*file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw ContentError(path + ": " + error.code().message());
    }
}

std::optional<std::string> FindByStem(const std::string& stem) {
    for (const Files::Path& folder : Folders()) {
        const Files::Path wanted = folder / stem;
        if (!Files::FolderExists(wanted.parent_path())) continue;
        for (const Files::Entry& entry : Files::List(wanted.parent_path())) {
            // Only the last extension is cut off: for "ui/card", the file "card.json" fits and
            // gives "ui/card.json", but "card.old.json" does not fit.
            if (entry.path.stem() == wanted.filename()) {
                return stem + entry.path.extension().string();
            }
        }
    }
    return std::nullopt;
}

}  // namespace Engine::Content

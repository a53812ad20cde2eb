#pragma once

#include <string>

#include "engine/content/content_files.h"
#include "engine/storage/json_value.h"

namespace Engine {

/// A place in the content, for error messages.
struct ContentPlace {
    std::string file;
    std::string object;  ///< its path in the file; empty for the file's root

    ContentPlace Child(const std::string& key) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    /// Logs the problem as an error that begins with this place.
    void Report(const std::string& problem) const;

    /// Turns whatever `work` throws into a `ContentError` that begins with this place.
    template <class Work>
    auto Blame(Work&& work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

/// One spelling for each file, so that "./a.json" is known to be "a.json".
std::string NormalPath(const std::string& path);

/// Throws `ContentError`.
JsonValue ReadJsonFile(const std::string& path);

}  // namespace Engine

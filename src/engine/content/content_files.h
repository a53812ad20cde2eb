#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

/// Content that is missing or wrong. The message is one line: the file, the place in it, the fault.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a behaviour's `OnAfterRead()` throws for content that is wrong but can still be played: a
/// state that leads nowhere, an outline that makes no field. The builder logs it with the file and
/// the object and keeps the object, and play goes on without what is missing.
struct AuthoringMistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A content path, such as "art/tap.svg", is relative to the running host's content folders.
namespace Content {

/// Where the file is on this machine, if anywhere.
std::optional<std::filesystem::path> Locate(const std::string& path);

/// The file's bytes. Throws `ContentError`.
std::string ReadFile(const std::string& path);

/// The content path of the file that is called `stem` plus any extension, if there is one.
std::optional<std::string> FindByStem(const std::string& stem);

}  // namespace Content
}  // namespace Engine

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Testing {

/// A new empty folder, removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file inside the folder, with any folders on the way to it.
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};

/// Dates a file to the first of January of a year, which the standard clock types need not be able
/// to hold.
void SetLastWriteYear(const std::filesystem::path& file, int year);

/// The bytes of every file under the folder, by path, and where each link leads.
std::map<std::filesystem::path, std::string> BytesUnder(const std::filesystem::path& folder);

}  // namespace Testing

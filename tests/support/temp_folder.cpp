/*
 * Gives tests a scratch folder on disk, and helpers that fill it, date its files and read a tree
 * back into memory.
 */
#include "support/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "rillworks-XXXXXX";
    // Overwrites the six X's in place, so `name` holds the real folder only after this succeeds.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream output(path / file, std::ios::binary);
    // Throws at once if the open above failed, since failbit is then already set.
    output.exceptions(std::ios::failbit | std::ios::badbit);
    output << text;
}

void SetLastWriteYear(const std::filesystem::path& file, int year) {
    // Leap days count from the following year: 2000 gives 10950 + 7 - 0 + 0 = 10957, 2001 gives
    // 11315 + 8 - 1 + 1 = 11323.
    const std::time_t daysSince1970 =
        (year - 1970) * 365 + (year - 1969) / 4 - (year - 1901) / 100 + (year - 1601) / 400;
    constexpr std::time_t secondsPerDay = 86'400;
    // The first entry is the access time, left as it was.
    const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                              {.tv_sec = daysSince1970 * secondsPerDay, .tv_nsec = 0}};
    if (utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), file);
    }
}

std::map<std::filesystem::path, std::string> BytesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Links come first because is_regular_file follows them and would record the target's
        // bytes instead.
        if (entry.is_symlink()) {
            bytes[entry.path()] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream input(entry.path(), std::ios::binary);
            bytes[entry.path()].assign(std::istreambuf_iterator<char>(input), {});
        }
    }
    return bytes;
}

}  // namespace Testing

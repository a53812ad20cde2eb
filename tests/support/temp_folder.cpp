#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "rillworks-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream output(path / file, std::ios::binary);
    output.exceptions(std::ios::failbit | std::ios::badbit);
    output << text;
}

}  // namespace Testing

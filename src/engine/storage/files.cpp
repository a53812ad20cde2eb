#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/host/application.h"

namespace Engine::Files {
namespace {

constexpr const char* draftExtension = ".tmp";

namespace fs = std::filesystem;

/// A file descriptor, because the standard streams can neither flush to the disk nor say why they
/// failed.
class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : path(path), descriptor(Retrying("cannot open", [&] {
              constexpr mode_t permissions = 0666;
              return ::open(path.c_str(), flags | O_CLOEXEC, permissions);
          })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string ReadAll() {
        std::string text;
        std::array<char, 16384> block;
        const auto read = [&] { return ::read(descriptor, block.data(), block.size()); };
        while (const auto count = Retrying("cannot read", read)) text.append(block.data(), count);
        return text;
    }

    void Write(std::string_view text) {
        const auto write = [&] { return ::write(descriptor, text.data(), text.size()); };
        while (!text.empty()) text.remove_prefix(Retrying("cannot write", write));
    }

    void Flush() {
        Retrying("cannot flush", [&] { return ::fsync(descriptor); });
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retrying(const char* failure, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (const int error = errno; error != EINTR) {
                throw fs::filesystem_error(failure, path, {error, std::generic_category()});
            }
        }
    }

    Path path;
    int descriptor;
};

}  // namespace

const Path& DataFolder() {
    return Application::Current().GetHost().Info().dataFolder;
}

bool FolderExists(const Path& folder) {
    return fs::is_directory(folder);
}

void CreateFolder(const Path& folder) {
    fs::create_directories(folder);
}

std::vector<Entry> List(const Path& folder, Listing listing) {
    std::vector<Entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code unreachable;
        if (entry.is_regular_file(unreachable) ||
            (listing == Listing::FilesAndFolders && entry.is_directory(unreachable))) {
            std::error_code undated;
            const Time time = entry.last_write_time(undated);
            entries.push_back({entry.path(), undated ? std::nullopt : std::optional(time)});
        }
    }
    return entries;
}

std::string ReadText(const Path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteText(const Path& file, std::string_view text) {
    OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(text);
    SetLastWriteTime(file, fs::file_time_type::clock::now());
    output.Flush();
}

void ReplaceText(const Path& file, std::string_view text) {
    const Path draft = Path(file) += draftExtension;
    try {
        WriteText(draft, text);
        fs::rename(draft, file);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

bool IsDraft(const Path& file) {
    return file.extension() == draftExtension;
}

Time LastWriteTime(const Path& file) {
    return fs::last_write_time(file);
}

void SetLastWriteTime(const Path& file, Time time) {
    fs::last_write_time(file, time);
}

void Flush(const Path& fileOrFolder) {
    OpenFile(fileOrFolder, O_RDONLY).Flush();
}

void Delete(const Path& file) {
    fs::remove(file);
}

}  // namespace Engine::Files

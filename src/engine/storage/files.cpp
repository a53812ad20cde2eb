#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/run_local.h"
#include "engine/host/application.h"

namespace Engine::Files {
namespace {

constexpr const char* draftExtension = ".tmp";

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::function<int(const Path&)>& ReadFault() {
    static std::function<int(const Path&)> fault;
    return fault;
}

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

    /// A new file beside `file`, made for this call alone: whatever else is in the folder, a link
    /// included, is never opened.
    static OpenFile CreateDraftOf(const Path& file) {
        std::string name = file.string() + ".XXXXXX" + draftExtension;
        const int descriptor =
            ::mkostemps(name.data(), static_cast<int>(std::strlen(draftExtension)), O_CLOEXEC);
        if (descriptor < 0) {
            throw fs::filesystem_error("cannot create a draft", file,
                                       {errno, std::generic_category()});
        }
        return OpenFile(descriptor, name);
    }

    const Path& GetPath() const { return path; }

    struct stat Status() const {
        struct stat status {};
        Retrying("cannot examine", [&] { return ::fstat(descriptor, &status); });
        return status;
    }

    /// Refuses a file longer than `mostBytes` without reading it whole, even one that grows.
    std::string ReadAll(std::uintmax_t mostBytes) {
        if (static_cast<std::uintmax_t>(Status().st_size) > mostBytes) RefuseAsTooLarge();
        std::string text;
        std::array<char, 16384> block;
        const auto read = [&]() -> ssize_t {
            if (const int fault = ReadFault() ? ReadFault()(path) : 0) {
                errno = fault;
                return -1;
            }
            return ::read(descriptor, block.data(), block.size());
        };
        while (const auto count = Retrying("cannot read", read)) {
            text.append(block.data(), count);
            if (text.size() > mostBytes) RefuseAsTooLarge();
        }
        return text;
    }

    void Write(std::string_view text) {
        const auto write = [&] { return ::write(descriptor, text.data(), text.size()); };
        while (!text.empty()) text.remove_prefix(Retrying("cannot write", write));
    }

    /// Writes the whole text, dates it by the precise clock, and returns once it is on the disk.
    void WriteAll(std::string_view text) {
        Write(text);
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
        const timespec times[] = {
            {.tv_sec = 0, .tv_nsec = UTIME_OMIT},
            {.tv_sec = seconds.count(),
             .tv_nsec = std::chrono::nanoseconds(sinceEpoch - seconds).count()}};
        Retrying("cannot date", [&] { return ::futimens(descriptor, times); });
        Flush();
    }

    void Flush() {
        Retrying("cannot flush", [&] { return ::fsync(descriptor); });
    }

    /// Leaves the first `size` bytes, or does nothing if it cannot.
    void Truncate(off_t size) noexcept {
        [[maybe_unused]] const int ignored = ::ftruncate(descriptor, size);
    }

private:
    OpenFile(int descriptor, Path path) : path(std::move(path)), descriptor(descriptor) {}

    template <class Call>
    std::invoke_result_t<Call> Retrying(const char* failure, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (const int error = errno; error != EINTR) {
                throw fs::filesystem_error(failure, path, {error, std::generic_category()});
            }
        }
    }

    [[noreturn]] void RefuseAsTooLarge() const {
        throw fs::filesystem_error("too large to read", path,
                                   std::make_error_code(std::errc::file_too_large));
    }

    Path path;
    int descriptor;
};

[[noreturn]] void RefuseAsNoRegularFile(const Path& file) {
    throw fs::filesystem_error("not a regular file", file,
                               std::make_error_code(std::errc::invalid_argument));
}

/// Set once a lease has outlasted the wait: a holder that does not let go of one file is not waited
/// for again at each of the others.
struct LeaseKept {
    bool once = false;
};

/// Opens without waiting, but for a lease: the open that fails on it asks the holder to let go,
/// and one that does so answers within moments.
OpenFile OpenToRead(const Path& file) {
    constexpr int tries = 100;
    constexpr auto pause = 20ms;
    for (int tried = 1;; ++tried) {
        try {
            return OpenFile(file, O_RDONLY | O_NONBLOCK);
        } catch (const fs::filesystem_error& failure) {
            if (failure.code() != std::errc::resource_unavailable_try_again) throw;
            bool& kept = RunLocal<LeaseKept>().once;
            if (kept || tried == tries) {
                kept = true;
                throw;
            }
        }
        std::this_thread::sleep_for(pause);
    }
}

/// Whether another writer of the same file, in this process or another, may be about to rename the
/// draft into place. A writer dates its draft as it makes it and as it finishes writing it, and
/// renames it moments later; the minute leaves room for a slow disk.
bool MayBeInUse(const fs::directory_entry& draft, Time now) {
    constexpr auto writing = std::chrono::minutes(1);
    std::error_code unknown;
    // A writer makes its draft as a file of its own, so a link is nobody's draft.
    if (!fs::is_regular_file(draft.symlink_status(unknown))) return false;
    const Time written = draft.last_write_time(unknown);
    // A clock set back leaves drafts dated ahead of it.
    return !unknown && written > now - writing && written < now + writing;
}

/// Drafts that earlier replacements of the file left behind when their process was ended.
void RemoveDraftsOf(const Path& file) {
    const std::string prefix = file.filename().string() + ".";
    const Time now = Time::clock::now();
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && IsDraft(entry.path()) && !MayBeInUse(entry, now)) {
            fs::remove(entry.path(), ignored);
        }
    }
}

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
        if (listing == Listing::Everything || entry.is_regular_file(unreachable) ||
            (listing == Listing::FilesAndFolders && entry.is_directory(unreachable))) {
            std::error_code undated;
            const Time time = entry.last_write_time(undated);
            entries.push_back({entry.path(), undated ? std::nullopt : std::optional(time)});
        }
    }
    return entries;
}

std::string ReadText(const Path& file, std::uintmax_t mostBytes) {
    return OpenFile(file, O_RDONLY).ReadAll(mostBytes);
}

std::string ReadOwnText(const Path& file, std::uintmax_t mostBytes) {
    OpenFile opened = OpenToRead(file);
    if (!S_ISREG(opened.Status().st_mode)) RefuseAsNoRegularFile(file);
    return opened.ReadAll(mostBytes);
}

bool LeftUnread(const fs::filesystem_error& failure) {
    using enum std::errc;
    for (const std::errc refusal :
         {no_such_file_or_directory, not_a_directory, filename_too_long,
          too_many_symbolic_link_levels, no_such_device_or_address, no_such_device, is_a_directory,
          invalid_argument, file_too_large}) {
        if (failure.code() == refusal) return false;
    }
    return true;
}

void SetReadFault(std::function<int(const Path& file)> fault) {
    ReadFault() = std::move(fault);
}

void WriteText(const Path& file, std::string_view text) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).WriteAll(text);
}

void ReplaceText(const Path& file, std::string_view text) {
    RemoveDraftsOf(file);
    OpenFile draft = OpenFile::CreateDraftOf(file);
    try {
        draft.WriteAll(text);
        fs::rename(draft.GetPath(), file);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(draft.GetPath(), ignored);
        throw;
    }
}

void AppendText(const Path& file, std::string_view text) {
    OpenFile opened(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    const struct stat status = opened.Status();
    if (!S_ISREG(status.st_mode)) RefuseAsNoRegularFile(file);
    try {
        opened.Write(text);
    } catch (const fs::filesystem_error&) {
        // What a full disk took of the text goes again, so the next text does not run on from it.
        opened.Truncate(status.st_size);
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
    // Not waiting, should a pipe have taken the file's place.
    OpenFile(fileOrFolder, O_RDONLY | O_NONBLOCK).Flush();
}

void Delete(const Path& file) {
    fs::remove(file);
}

}  // namespace Engine::Files

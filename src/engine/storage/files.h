#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. Every failure throws `std::filesystem::filesystem_error`.
namespace Engine::Files {

using Path = std::filesystem::path;
using Time = std::filesystem::file_time_type;

/// `Everything` lists links that lead nowhere, pipes and devices too, as well as folders.
enum class Listing { Files, FilesAndFolders, Everything };

struct Entry {
    Path path;
    /// None when the file system cannot give it, as for a time beyond what `Time` can hold.
    std::optional<Time> lastWriteTime;
};

/// Where the running application keeps what must outlive it.
const Path& DataFolder();

bool FolderExists(const Path& folder);

/// Makes the folder and any missing parents.
void CreateFolder(const Path& folder);

/// The files directly inside the folder, in the file system's order.
std::vector<Entry> List(const Path& folder, Listing listing = Listing::Files);

/// A file longer than `mostBytes` is refused, without being read whole.
std::string ReadText(const Path& file,
                     std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());
/// Like `ReadText`, for a file that the application keeps for itself and in whose place something
/// else may have been put. A link is followed, but only a regular file is read: a pipe, a device or
/// a folder is refused by what was opened, without being waited on. A file that another program
/// holds a lease on is waited for a little, as it is asked to let go.
std::string ReadOwnText(const Path& file, std::uintmax_t mostBytes);
/// Whether a failure of `ReadOwnText` left a file that is there unread: a failing disk, no right to
/// read it, a lease that was not let go. Otherwise the file is gone, or it was looked at and
/// refused as none of the application's own.
bool LeftUnread(const std::filesystem::filesystem_error& failure);

/// What a failing disk does to reading, for tests: while set, each read of a file for which it
/// gives an error number other than 0 fails with that number. An empty function sets it back.
void SetReadFault(std::function<int(const Path& file)> fault);

/// Overwrites the file and returns once the text is on the disk. The last-write time is taken from
/// the precise clock, so of two files written in quick succession the second is the newer. A link
/// in the file's place is refused, not followed.
void WriteText(const Path& file, std::string_view text);

/// Like `WriteText`, but whatever goes wrong the file holds the old text or the new, never a mix.
/// The text goes first to a draft of its own in the same folder, which then takes the file's place:
/// a link in the file's place is replaced, not followed. Another writer may replace the same file
/// at the same time, and the last to finish wins.
void ReplaceText(const Path& file, std::string_view text);
/// Adds the text at the end of a regular file, made if missing. Neither a link nor anything but a
/// regular file is written to, and nothing is waited for.
void AppendText(const Path& file, std::string_view text);

/// Whether the file is what a `ReplaceText` left behind when the process ended in the middle of it.
bool IsDraft(const Path& file);

Time LastWriteTime(const Path& file);
void SetLastWriteTime(const Path& file, Time time);

/// Returns once a file's contents and times, or a folder's names, are on the disk.
void Flush(const Path& fileOrFolder);

/// A file that is not there is no failure.
void Delete(const Path& file);

}  // namespace Engine::Files

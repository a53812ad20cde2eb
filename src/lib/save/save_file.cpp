#include "lib/save/save_file.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "lib/geometry/idx_math.h"

namespace QuarnLib::DataManagement {
namespace {

namespace Files = Engine::Files;
using namespace std::literals;
using Quarn::QuarnLib::Math::IdxMath::RepeatIdx;

// Far beyond any record that the game writes: a larger file is none of its own.
constexpr std::uintmax_t largestRecord = 16 << 20;

/// A ring without a file would take every save modulo 0.
void RequireRing(int backupNumber) {
    if (backupNumber < 1) {
        throw std::invalid_argument("A save file needs a backupNumber of 1 or more, not " +
                                    std::to_string(backupNumber));
    }
}

// Never read back from JSON, which turns bytes that are not UTF-8 into U+FFFD.
const std::string absentName = "\xFF";

void ReportCorrupted(const Files::Path& path, std::string_view failure) {
    Engine::Log::Error("File Corrupted");
    std::cout << path.string() << ": " << failure << '\n' << std::flush;
}

/// Set once a save's file is there but could not be read. What it holds may be the newest progress,
/// and the saves depend on one another (the level's data is dropped for another level number, and
/// the player's data says which level opens), so from then on this run writes and deletes no save's
/// files; the next run, on a disk that reads again, finds them as they were.
struct Unread {
    bool holding = false;
};

bool HoldingBack() {
    const Unread* unread = Engine::FindRunLocal<Unread>();
    return unread && unread->holding;
}

/// The first file that could not be read is told, which is all that the player needs to know.
void HoldBack(const Files::Path& path, const std::filesystem::filesystem_error& failure) {
    if (std::exchange(Engine::RunLocal<Unread>().holding, true)) return;
    Engine::Log::Error("Could not read " + path.string() + ": " + failure.code().message() +
                       ". Progress is not saved this run.");
}

/// Whether the failure was the disk's, and not the file's own.
bool HeldBackBy(const std::exception& failure, const Files::Path& path) {
    const auto* fileSystem = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
    if (!fileSystem || !Files::LeftUnread(*fileSystem)) return false;
    HoldBack(path, *fileSystem);
    return true;
}

/// What a save's folder holds, but the drafts. An entry that cannot be dated is reported and left
/// out, or one stray file would keep the ring from ever being ordered again.
std::vector<Files::Entry> DatedEntries(const Files::Path& folder, Files::Listing listing) {
    auto entries = Files::List(folder, listing);
    std::erase_if(entries, [](const Files::Entry& entry) {
        if (Files::IsDraft(entry.path)) return true;
        if (!entry.lastWriteTime) ReportCorrupted(entry.path, "its last-write time is unreadable");
        return !entry.lastWriteTime;
    });
    return entries;
}

std::vector<Files::Entry> NewestFirst(const Files::Path& folder) {
    try {
        if (!Files::FolderExists(folder)) return {};
        // Listed whatever they are, so that what is not a save's file is reported as it is passed
        // over.
        auto entries = DatedEntries(folder, Files::Listing::Everything);
        std::ranges::stable_sort(entries, std::greater(), &Files::Entry::lastWriteTime);
        return entries;
    } catch (const std::exception& failure) {
        if (!HeldBackBy(failure, folder)) ReportCorrupted(folder, failure.what());
        return {};
    }
}

/// Loading goes by time alone, and the clock may be coarse or may have been set back.
void MakeNewestInFolder(const Files::Path& file) {
    auto newestOther = Files::Time::min();
    for (const Files::Entry& entry : DatedEntries(file.parent_path(), Files::Listing::Files)) {
        if (entry.path != file) newestOther = std::max(newestOther, *entry.lastWriteTime);
    }
    // The larger lead is for file systems that round the smaller one away.
    for (const std::chrono::milliseconds lead : {1ms, 2000ms}) {
        if (Files::LastWriteTime(file) > newestOther) return;
        Files::SetLastWriteTime(file, newestOther + lead);
        Files::Flush(file);
    }
}

}  // namespace

Files::Path SaveFile::SaveFolderPath() {
    return Files::DataFolder() / "Save";
}

Files::Path SaveFile::DirectoryPath() const {
    return SaveFolderPath() / fileName;
}

SaveFile SaveFile::Empty(std::string fileName, int backupNumber) {
    RequireRing(backupNumber);
    SaveFile save;
    save.fileName = std::move(fileName);
    save.backupNumber = backupNumber;
    return save;
}

SaveFile SaveFile::Load(const std::string& fileName, int backupNumber) {
    RequireRing(backupNumber);
    for (const Files::Entry& entry : NewestFirst(SaveFolderPath() / fileName)) {
        if (std::optional<SaveFile> save = TryRead(entry.path)) {
            // The name decides where the record goes next, and a file may be damaged or foreign;
            // an empty one is as foreign as any other.
            if (save->fileName != fileName) {
                Engine::Log::Error(entry.path.filename().string() + " names another save, \"" +
                                   save->fileName + "\"; it is kept as \"" + fileName + "\"");
                save->fileName = fileName;
            }
            save->backupNumber = backupNumber;
            return std::move(*save);
        }
    }
    return Empty(fileName, backupNumber);
}

std::optional<SaveFile> SaveFile::TryRead(const Files::Path& file) {
    try {
        SaveFile save;
        save.fileName = absentName;
        Engine::Json::ReadInto(Files::ReadOwnText(file, largestRecord), save);
        // Every file that the program writes names its save.
        if (save.fileName == absentName) throw Engine::JsonError("fileName is missing");
        return save;
    } catch (const std::exception& failure) {
        if (!HeldBackBy(failure, file)) ReportCorrupted(file, failure.what());
        return std::nullopt;
    }
}

bool SaveFile::HoldsBack() {
    return HoldingBack();
}

void SaveFile::Save() {
    if (HoldingBack()) return;
    // Wrapped first, because an index that came from a file may be any number.
    fileIdx = (RepeatIdx(fileIdx, backupNumber) + 1) % backupNumber;
    const Files::Path file = DirectoryPath() / (fileName + "_" + std::to_string(fileIdx) + ".data");
    Files::CreateFolder(DirectoryPath());
    Files::ReplaceText(file, Engine::Json::Write(*this));
    MakeNewestInFolder(file);
    Files::Flush(DirectoryPath());
}

void SaveFile::Reset() {
    if (HoldingBack()) {
        *this = Empty(fileName, backupNumber);
        return;
    }
    if (!Files::FolderExists(DirectoryPath())) return;
    for (const Files::Entry& entry : Files::List(DirectoryPath())) Files::Delete(entry.path);
    *this = Empty(fileName, backupNumber);
}

std::string SaveFile::Dump() {
    return Engine::Json::Write(*this, Engine::Json::Style::Indented);
}

}  // namespace QuarnLib::DataManagement

#include "lib/save/save_file.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "engine/core/log.h"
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

void ReportCorrupted(const Files::Path& path, std::string_view failure) {
    Engine::Log::Error("File Corrupted");
    std::cout << path.string() << ": " << failure << '\n' << std::flush;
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
        auto entries = DatedEntries(folder, Files::Listing::FilesAndFolders);
        std::ranges::stable_sort(entries, std::greater(), &Files::Entry::lastWriteTime);
        return entries;
    } catch (const std::exception& failure) {
        ReportCorrupted(folder, failure.what());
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
            // The name decides where the record goes next, and a file may be damaged or foreign.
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
        Engine::Json::ReadInto(Files::ReadText(file, largestRecord), save);
        // Every file that the program writes names its save.
        if (save.fileName.empty()) throw Engine::JsonError("fileName is missing");
        return save;
    } catch (const std::exception& failure) {
        ReportCorrupted(file, failure.what());
        return std::nullopt;
    }
}

void SaveFile::Save() {
    // Wrapped first, because an index that came from a file may be any number.
    fileIdx = (RepeatIdx(fileIdx, backupNumber) + 1) % backupNumber;
    const Files::Path file = DirectoryPath() / (fileName + "_" + std::to_string(fileIdx) + ".data");
    Files::CreateFolder(DirectoryPath());
    Files::ReplaceText(file, Engine::Json::Write(*this));
    MakeNewestInFolder(file);
    Files::Flush(DirectoryPath());
}

void SaveFile::Reset() {
    if (!Files::FolderExists(DirectoryPath())) return;
    for (const Files::Entry& entry : Files::List(DirectoryPath())) Files::Delete(entry.path);
    *this = Empty(fileName, backupNumber);
}

std::string SaveFile::Dump() {
    return Engine::Json::Write(*this, Engine::Json::Style::Indented);
}

}  // namespace QuarnLib::DataManagement

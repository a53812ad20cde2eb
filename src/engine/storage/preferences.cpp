#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/files.h"
#include "engine/storage/json_value.h"

namespace Engine::Preferences {
namespace {

// Far beyond the few settings that the application keeps: a larger file is none of its own.
constexpr std::uintmax_t largestFile = 1 << 20;

namespace fs = std::filesystem;

struct Store {
    Files::Path file = Files::DataFolder() / "preferences.json";
    /// Set when the file is there but could not be read: it may hold settings that a write of this
    /// run's alone would lose.
    bool unread = false;
    JsonValue values = ReadOrEmpty();
    bool unsaved = false;

    JsonValue ReadOrEmpty() {
        try {
            if (!fs::exists(fs::symlink_status(file))) return JsonValue::object();
            JsonValue read = ParseJson(Files::ReadOwnText(file, largestFile));
            if (!read.is_object()) throw JsonError("not an object");
            return read;
        } catch (const fs::filesystem_error& error) {
            unread = Files::LeftUnread(error);
            Log::Error(file.string() + " is unreadable and counts as empty" +
                       (unread ? ", and is kept as it is this run: " : ": ") + error.what());
        } catch (const std::runtime_error& error) {
            Log::Error(file.string() + " is unreadable and counts as empty: " + error.what());
        }
        return JsonValue::object();
    }
};

/// A link, as a keeper of settings files makes, stays a link: the settings replace the regular file
/// that it leads to, or make it in a folder that is there, as a keeper that has linked a file not
/// yet written expects. A link to anything else is replaced.
Files::Path Destination(const Files::Path& file) {
    constexpr int mostLinks = 40;  // as many as the system follows
    std::error_code unknown;
    Files::Path target = file;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, unknown)); ++links) {
        if (links == mostLinks) return file;
        // A relative target is read from the link's folder; an absolute one replaces the path.
        target = target.parent_path() / fs::read_symlink(target, unknown);
        if (unknown) return file;
    }
    const fs::file_status status = fs::symlink_status(target, unknown);
    const bool made =
        fs::is_regular_file(status) || (status.type() == fs::file_type::not_found &&
                                        fs::is_directory(target.parent_path(), unknown));
    return made ? target : file;
}

/// Null when absent.
JsonValue Get(const std::string& key) {
    return RunLocal<Store>().values.value(key, JsonValue());
}

void Set(const std::string& key, JsonValue value) {
    auto& store = RunLocal<Store>();
    store.values[key] = std::move(value);
    store.unsaved = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const JsonValue value = Get(key);
    const bool fits = value.is_number_integer() && value.get<double>() == value.get<int>();
    return fits ? value.get<int>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const JsonValue value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Save() {
    auto* store = FindRunLocal<Store>();
    if (!store || !store->unsaved || store->unread) return;
    try {
        Files::CreateFolder(store->file.parent_path());
        Files::ReplaceText(Destination(store->file),
                           PrintJson(store->values, Json::Style::Indented) + '\n');
        store->unsaved = false;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error(std::string("cannot save the preferences: ") + error.what());
    }
}

}  // namespace Engine::Preferences

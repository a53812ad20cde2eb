#pragma once

#include <string>

/// Small settings that outlive a run, in `preferences.json` in the data folder. A key holds an
/// integer or a string; asked for as the other, it counts as absent. An unreadable file counts as
/// empty, and so does anything but a plain file in its place, such as a link, a pipe or a folder.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);

/// Writes what has changed; the application also does when it pauses or quits. A failure is logged,
/// and leaves the old file whole.
void Save();

}  // namespace Engine::Preferences

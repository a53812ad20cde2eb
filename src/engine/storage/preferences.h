#pragma once

#include <string>

/// Small settings that outlive a run, in `preferences.json` in the data folder. A key holds an
/// integer or a string; asked for as the other, it counts as absent. A link in the file's place is
/// read through, and stays a link when the settings are written. A damaged file counts as empty,
/// and so does anything but a regular file, such as a pipe, a device or a folder. A file that is
/// there but could not be read counts as empty too, and is not written over in that run.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);

/// Writes what has changed; the application also does when it pauses or quits. A failure is logged,
/// and leaves the old file whole.
void Save();

}  // namespace Engine::Preferences

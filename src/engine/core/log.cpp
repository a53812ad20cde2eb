/*
 * Sends each logged line to the newest living LogCapture, or to standard error when there is none.
 * Captures register themselves on construction and leave on destruction, through one list shared
 * by the process and not locked.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Engine {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

const char* Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: break;
    }
    return "error";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (Captures().empty()) {
        // Copied into a string because a view need not end in the zero that %s looks for.
        std::fprintf(stderr, "%s: %s\n", Label(level), std::string(text).c_str());
    } else {
        Captures().back()->lines.push_back({level, std::string(text)});
    }
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    // Removes this capture wherever it stands, so captures need not end in the reverse order of
    // their making.
    std::erase(Captures(), this);
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace Engine

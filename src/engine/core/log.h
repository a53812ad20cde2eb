#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The console log. Lines go to standard error unless a `LogCapture` takes them.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace Log

/// Takes every logged line for as long as it lives. Of several captures the newest one hears.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    std::vector<std::string> Texts(LogLevel level) const;
    std::vector<std::string> Errors() const { return Texts(LogLevel::Error); }
    void Clear() { lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);

    std::vector<Line> lines;
};

}  // namespace Engine

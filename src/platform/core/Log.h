#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log. Messages go to stderr and, when set, to a log file, each
// line led by the seconds since the program started (the file's first line of
// a run gives the date); tests capture them with LogCapture and check the
// game's texts verbatim.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends every later message to this file, after a line with today's
    // date and time; an empty path stops that.
    static bool SetFile(const std::string& path);
    // Messages below this level are not printed to stderr (captures still get them).
    static void SetConsoleLevel(LogLevel level);

    static const char* LevelName(LogLevel level);

private:
    friend class LogCapture;
    static void AddCapture(std::vector<LogEntry>* sink);
    static void RemoveCapture(std::vector<LogEntry>* sink);
};

// Collects every message written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsText(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace ic

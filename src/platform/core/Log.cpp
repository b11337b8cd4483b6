/*
 * Sends each message to stderr, an optional file and the registered captures. All of them hang off
 * one LogSinks object, and Info, Warning and Error all pass through Write, which decides who gets
 * the message. Only stderr is filtered by level, and captures receive the bare text without time
 * or level prefix.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

namespace ic {
namespace {

struct LogSinks {
    // Lines say how long the program has been running; the first use of the log is its start.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    // Not owned: each pointer must be removed before its vector is destroyed.
    std::vector<std::vector<LogEntry>*> captures;
};

LogSinks& Sinks() {
    // Built on first use, so logging also works from initialisers that run before main.
    static LogSinks sinks;
    return sinks;
}

// "   12.345 [info] text": seconds since start, wide enough to keep a day's lines aligned.
std::string Line(const LogSinks& sinks, LogLevel level, std::string_view text) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - sinks.start;
    std::array<char, 32> seconds{};
    const int length = std::snprintf(seconds.data(), seconds.size(), "%8.3f", elapsed.count());
    // snprintf returns a negative number on failure; as a size that would be enormous, so it
    // becomes 0 and the time is left blank.
    std::string line(seconds.data(), static_cast<size_t>(std::max(length, 0)));
    line += " [";
    line += Log::LevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    return line;
}

std::string LocalDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills our own tm instead of the shared one that localtime returns.
    localtime_r(&now, &local);
    std::array<char, 40> date{};
    const size_t length = std::strftime(date.data(), date.size(), "%Y-%m-%d %H:%M:%S %z", &local);
    // strftime returns 0 if the text does not fit, which gives an empty date.
    return std::string(date.data(), length);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a number cast to LogLevel that is none of its values.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogSinks& sinks = Sinks();
    const bool toConsole = level >= sinks.consoleLevel;
    // The line is formatted once for both outputs, and not at all when neither wants it.
    if (toConsole || sinks.file.is_open()) {
        const std::string line = Line(sinks, level, text);
        if (toConsole) std::cerr << line;
        if (sinks.file.is_open()) {
            sinks.file << line;
            // Flushed per message so that the last lines are not left in the stream's buffer if
            // the program dies.
            sinks.file.flush();
        }
    }
    for (std::vector<LogEntry>* capture : sinks.captures) {
        capture->push_back({level, std::string(text)});
    }
}

// The current file is closed first, so when the new one cannot be opened the result is false and
// file logging stays off.
bool Log::SetFile(const std::string& path) {
    LogSinks& sinks = Sinks();
    if (sinks.file.is_open()) sinks.file.close();
    if (path.empty()) return true;
    sinks.file.open(path, std::ios::app);
    if (!sinks.file.is_open()) return false;
    // An appended file holds several runs: each begins with the date the times count from.
    sinks.file << Line(sinks, LogLevel::Info, "Log started on " + LocalDate());
    sinks.file.flush();
    return true;
}

void Log::SetConsoleLevel(LogLevel level) { Sinks().consoleLevel = level; }

void Log::AddCapture(std::vector<LogEntry>* sink) { Sinks().captures.push_back(sink); }

// Drops every entry equal to this pointer; one that was never added changes nothing.
void Log::RemoveCapture(std::vector<LogEntry>* sink) {
    auto& captures = Sinks().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), sink), captures.end());
}

LogCapture::LogCapture() { Log::AddCapture(&entries_); }
// The destructor body runs before entries_ is destroyed, so the log never holds a pointer to a
// dead vector.
LogCapture::~LogCapture() { Log::RemoveCapture(&entries_); }

// Needs the whole text to be equal, unlike ContainsText, which accepts a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// Looks at all levels. An empty text is found in any entry, so it is false only when nothing was
// captured.
bool LogCapture::ContainsText(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

// Counts this exact level: asking for Warning leaves errors out.
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace ic

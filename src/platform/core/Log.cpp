/*
 * Sends each message to stderr, to an optional file and to the registered captures. Info, Warning
 * and Error all go through Write, which reads the one LogSinks that the setters change. A
 * LogCapture registers the address of its own entries when built and removes it when destroyed, so
 * Write does not follow a pointer to a dead capture.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace ic {
namespace {

struct LogSinks {
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<std::vector<LogEntry>*> captures;
};

LogSinks& Sinks() {
    // Built on first use, so logging also works while other static objects are still being
    // constructed.
    static LogSinks sinks;
    return sinks;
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
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogSinks& sinks = Sinks();
    // Relies on LogLevel being declared from least to most severe.
    if (level >= sinks.consoleLevel) {
        std::cerr << '[' << LevelName(level) << "] " << text << '\n';
    }
    if (sinks.file.is_open()) {
        sinks.file << '[' << LevelName(level) << "] " << text << '\n';
        // Flushed after each message so that the last lines are not left in the stream's buffer if
        // the process dies.
        sinks.file.flush();
    }
    for (std::vector<LogEntry>* capture : sinks.captures) {
        capture->push_back({level, std::string(text)});
    }
}

bool Log::SetFile(const std::string& path) {
    LogSinks& sinks = Sinks();
    // The old file is closed before the new one is tried, so a failed open leaves no log file at
    // all.
    if (sinks.file.is_open()) sinks.file.close();
    if (path.empty()) return true;
    sinks.file.open(path, std::ios::app);
    return sinks.file.is_open();
}

void Log::SetConsoleLevel(LogLevel level) { Sinks().consoleLevel = level; }

void Log::AddCapture(std::vector<LogEntry>* sink) { Sinks().captures.push_back(sink); }

void Log::RemoveCapture(std::vector<LogEntry>* sink) {
    auto& captures = Sinks().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), sink), captures.end());
}

LogCapture::LogCapture() { Log::AddCapture(&entries_); }
LogCapture::~LogCapture() { Log::RemoveCapture(&entries_); }

// Matches the whole text, while ContainsText accepts any part of it at any level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsText(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace ic

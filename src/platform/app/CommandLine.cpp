/*
 * Turns the argument list into a CommandLine and checks early that a screenshot could be written.
 * Parse walks the arguments once, with a small lambda that fetches the value following an option,
 * and gives up at the first problem with a message in error. CheckPaths is a separate step because
 * it touches the file system, which lets the caller answer a help request before it.
 */
#include "platform/app/CommandLine.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>

namespace ic {
namespace {

// Accepts the text only if the whole of it is a number that fits T. For "60x" from_chars stops at
// the x, so ptr differs from end and the text is refused; an empty text or an overflow sets ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string CommandLine::Usage() {
    return "Usage: intercity [options]\n"
           "  --headless         run without a window, sound or GPU\n"
           "  --frames N         stop after N frames\n"
           "  --scene NAME       start in this scene instead of the menu\n"
           "  --data-dir DIR     keep saved progress and settings in DIR\n"
           "  --assets DIR       read the game's assets from DIR\n"
           "  --seed N           seed the random source\n"
           "  --log-file FILE    also write the log to FILE\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --help             show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the value of the current option and moves i onto it, so the loop's own increment
        // then steps past it. With "--frames 60 --headless", i goes from 0 to 1 here and the loop
        // continues at 2. On failure error is already filled, so callers just return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty folder or file name would quietly mean the current folder.
            if (out.empty()) {
                error = arg + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the list still makes the whole
            // parse fail.
            line.help = true;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) return std::nullopt;
            // Zero is allowed and differs from leaving the option out, which keeps the optional
            // empty and the run without a budget.
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of at least 0, not \"" + text + "\"";
                return std::nullopt;
            }
            line.frames = frames;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(text)) return std::nullopt;
            // from_chars takes no minus sign for an unsigned type, so "-1" is refused here instead
            // of wrapping to a large seed.
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number, not \"" + text + "\"";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (arg == "--scene") {
            if (!value(text)) return std::nullopt;
            line.scene = text;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            line.dataDir = text;
        } else if (arg == "--assets") {
            if (!value(text)) return std::nullopt;
            line.assetsDir = text;
        } else if (arg == "--log-file") {
            if (!value(text)) return std::nullopt;
            line.logFile = text;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            line.screenshot = text;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return line;
}

bool CommandLine::CheckPaths(std::string& error) const {
    if (!screenshot) return true;
    // Found out now rather than after the whole run.
    const std::filesystem::path file(*screenshot);
    // A bare name such as "shot.png" has an empty parent path, which is_directory would not
    // recognise as the current folder, hence the ".".
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // Passing an error code keeps is_directory from throwing; a folder that cannot be examined
    // then counts as not existing.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        error = "--screenshot " + *screenshot + ": the folder " + folder.string() + " does not exist";
        return false;
    }
    if (std::filesystem::is_directory(file, ignored)) {
        error = "--screenshot " + *screenshot + " is a folder; give a file name";
        return false;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        error = "--screenshot " + *screenshot + ": cannot write into " + folder.string();
        return false;
    }
    return true;
}

}  // namespace ic

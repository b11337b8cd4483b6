#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ic {

// What the game was asked to do on its command line.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;           // stop after this many frames
    std::optional<std::string> scene;    // first scene instead of "Menu"
    std::optional<std::string> dataDir;  // user data folder
    std::optional<std::string> assetsDir;
    std::optional<uint32_t> seed;
    std::optional<std::string> logFile;
    std::optional<std::string> screenshot;

    std::string firstScene() const { return scene.value_or("Menu"); }

    // Parses argv; on a bad or unknown option, or an empty value, returns none and fills error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // Whether the files it names can be written (the screenshot's folder exists
    // and takes files); false with the reason in error.
    bool CheckPaths(std::string& error) const;
    static std::string Usage();
};

}  // namespace ic

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace ic {

// Picks font files through fontconfig, with a configuration of its own that
// it loads once and frees with itself (fontconfig's shared one never goes).
class FontFinder {
public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The file fontconfig picks for a pattern ("DejaVu Sans", "DejaVu Sans:bold");
    // none when it has no scalable font at all.
    std::optional<std::filesystem::path> Find(std::string_view pattern) const;

private:
    struct Config;
    std::unique_ptr<Config> config_;
};

}  // namespace ic

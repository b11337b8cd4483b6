#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/FontFace.h"
#include "platform/ui/FontFinder.h"
#include "platform/ui/GlyphAtlas.h"

namespace ic {

// The faces the UI draws with, found through fontconfig and loaded on first
// use, and the one glyph atlas they share.
class Fonts {
public:
    static constexpr std::string_view kDefaultFamily = "DejaVu Sans";

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face of a family ("" is the default sans) and weight. None, with an
    // error logged once, when fontconfig has no usable font.
    FontFace* Face(std::string_view family, bool bold);
    GlyphAtlas& atlas() { return atlas_; }

private:
    FontFace* Load(const std::string& pattern);

    std::unique_ptr<FontFinder> finder_;  // made on first need: loading fontconfig takes a few ms
    std::map<std::filesystem::path, std::unique_ptr<FontFace>> faces_;  // by file
    std::map<std::string, FontFace*, std::less<>> byPattern_;           // none: not found
    GlyphAtlas atlas_;
    int nextId_ = 1;
};

}  // namespace ic

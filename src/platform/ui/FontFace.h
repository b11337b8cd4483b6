#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace ic {

// One TrueType face read with stb_truetype. Metrics are in the font's own
// units; multiply them by ScaleForSize to get canvas units for a font size.
class FontFace {
public:
    struct Bitmap {
        int width = 0;
        int height = 0;
        int xOffset = 0;                // from the pen position to the bitmap's left edge
        int yOffset = 0;                // from the baseline to the bitmap's top edge, downwards
        std::vector<uint8_t> coverage;  // top row first
    };

    // None, with the reason in error, for a file that is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file, int id, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Tells faces apart in the glyph atlas.
    int id() const { return id_; }
    const std::filesystem::path& file() const { return file_; }

    // Maps the em square to `size` units.
    float ScaleForSize(float size) const;
    float ascent() const { return static_cast<float>(ascent_); }
    float descent() const { return static_cast<float>(descent_); }  // negative: below the baseline
    float lineGap() const { return static_cast<float>(lineGap_); }

    // 0 is the face's "missing" glyph.
    int GlyphIndex(char32_t codepoint) const;
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    // The glyph's coverage at `scale` (pixels per font unit).
    Bitmap Rasterize(int glyph, float scale) const;

private:
    FontFace();

    int id_ = 0;
    std::filesystem::path file_;
    std::vector<uint8_t> bytes_;
    std::unique_ptr<stbtt_fontinfo> info_;
    // Text is laid out every frame: the lookups it repeats are kept.
    mutable std::unordered_map<char32_t, int> glyphs_;
    mutable std::unordered_map<uint64_t, float> kerning_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
};

}  // namespace ic

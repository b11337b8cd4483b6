/*
 * Reads a whole font file into memory and answers glyph, metric and bitmap requests from it
 * through stb_truetype. Load is the only way to get a face. The stb info points into bytes_, so
 * those bytes must not change or move while the face lives. The const lookups write to their
 * caches, so sharing a face between threads needs a lock.
 */
#include "platform/ui/FontFace.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace ic {

FontFace::FontFace() : info_(std::make_unique<stbtt_fontinfo>()) {}

// Defined here because destroying the unique_ptr needs the full stbtt_fontinfo, which the header
// only declares.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, int id, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes_.data(), 0);
    if (face->bytes_.empty() || offset < 0 || !stbtt_InitFont(face->info_.get(), face->bytes_.data(), offset)) {
        if (error) *error = file.string() + " is not a TrueType font";
        return nullptr;
    }
    face->id_ = id;
    face->file_ = file;
    stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

// For a font with 2048 units per em, size 16 gives 16 / 2048 = 0.0078125.
float FontFace::ScaleForSize(float size) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), size); }

int FontFace::GlyphIndex(char32_t codepoint) const {
    auto [it, added] = glyphs_.try_emplace(codepoint, 0);
    // A codepoint the font lacks is cached as 0 too, so it is searched for only once.
    if (added) it->second = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    return it->second;
}

float FontFace::Advance(int glyph) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance);
}

float FontFace::Kerning(int left, int right) const {
    // The left glyph fills the upper 32 bits and the right one the lower, so (3, 5) and (5, 3) get
    // different keys.
    const uint64_t pair = (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) | static_cast<uint32_t>(right);
    auto [it, added] = kerning_.try_emplace(pair, 0.0f);
    if (added) it->second = static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left, right));
    return it->second;
}

FontFace::Bitmap FontFace::Rasterize(int glyph, float scale) const {
    Bitmap bitmap;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.xOffset = x0;
    bitmap.yOffset = y0;
    // Glyphs without ink, such as the space, end here with no coverage but with their offsets set.
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = 0;
        bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                          glyph);
    return bitmap;
}

}  // namespace ic

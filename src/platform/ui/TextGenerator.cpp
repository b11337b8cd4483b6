/*
 * Lays styled text out in lines and turns it into textured quads. Shaper picks a face, glyph,
 * advance and kerning per character and breaks lines; Layout() measures them and, when asked,
 * places glyphs at pen positions. Measuring and best fit run the same Layout() without placement,
 * so they agree with what is drawn. EmitText() is a separate later step that fetches glyph bitmaps
 * from the atlas and can be repeated on one layout.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/FontFace.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiMesh.h"

namespace ic {

namespace {

constexpr float kSlack = 0.01f;  // rounding in widths and heights must not break a line that fits
constexpr size_t kNone = std::numeric_limits<size_t>::max();
// Larger text is rasterised at this many pixels and its quads are stretched to the full size.
constexpr int kLargestRaster = 512;

struct Shaped {
    const FontFace* face = nullptr;
    int glyph = 0;
    float advance = 0.0f;
    float kern = 0.0f;  // against the character before it
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
};

class Shaper {
public:
    Shaper(const std::vector<StyledChar>& text, const TextStyle& style) : text_(text) {
        shaped_.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            Shaped& s = shaped_[i];
            s.face = text[i].bold && style.bold ? style.bold : style.regular;
            const float scale = s.face->ScaleForSize(style.fontSize);
            s.glyph = s.face->GlyphIndex(text[i].codepoint);
            s.advance = s.face->Advance(s.glyph) * scale;
            // Kerning pairs are glyph indices within one face, so no kerning applies where regular
            // meets bold.
            if (i > 0 && shaped_[i - 1].face == s.face) s.kern = s.face->Kerning(shaped_[i - 1].glyph, s.glyph) * scale;
        }
    }

    // A line's first character has no left neighbour on that line, so its kerning is left out. Its
    // step therefore depends on where the line begins.
    float Step(size_t i, size_t lineBegin) const {
        return shaped_[i].advance + (i > lineBegin ? shaped_[i].kern : 0.0f);
    }

    // Trailing spaces take no room.
    float Width(size_t begin, size_t end) const {
        while (end > begin && text_[end - 1].codepoint == U' ') --end;
        float width = 0.0f;
        for (size_t i = begin; i < end; ++i) width += Step(i, begin);
        return width;
    }

    // Fills each line as far as it goes, as half-open ranges into the text. There is at least one
    // line even for empty text, and a final line feed adds an empty one.
    std::vector<Line> Break(bool wrap, float maxWidth) const {
        std::vector<Line> lines;
        size_t start = 0;
        float x = 0.0f;
        size_t lastSpace = kNone;
        size_t i = 0;
        while (i < text_.size()) {
            const char32_t c = text_[i].codepoint;
            if (c == U'\n') {
                lines.push_back({start, i});
                start = i + 1;
                x = 0.0f;
                lastSpace = kNone;
                ++i;
                continue;
            }
            const float step = Step(i, start);
            // Requiring i > start puts at least one character on each line, so the loop advances
            // even when the width is tiny. Spaces may hang over the edge, since Width() does not
            // count them at the end.
            if (wrap && i > start && c != U' ' && x + step > maxWidth + kSlack) {
                if (lastSpace != kNone) {
                    // The space broken at belongs to neither line. With 10 units per character and
                    // a width of 45, "ab cd" overflows at d: the first line is "ab" and the next
                    // starts at c.
                    lines.push_back({start, lastSpace});
                    start = lastSpace + 1;
                } else {
                    lines.push_back({start, i});
                    start = i;
                }
                x = 0.0f;
                lastSpace = kNone;
                // Measures again what moved to the new line, as its first character has lost its
                // kerning; above, x becomes 10 for c. Since i stays put, d is then tested against
                // the new line.
                for (size_t k = start; k < i; ++k) {
                    if (text_[k].codepoint == U' ') lastSpace = k;
                    x += Step(k, start);
                }
                continue;
            }
            if (c == U' ') lastSpace = i;
            x += step;
            ++i;
        }
        lines.push_back({start, text_.size()});
        return lines;
    }

    const Shaped& operator[](size_t i) const { return shaped_[i]; }

private:
    const std::vector<StyledChar>& text_;
    std::vector<Shaped> shaped_;
};

// Leaves a carriage return and line feed pair as a single break, with no glyph for the return.
std::vector<StyledChar> WithoutCarriageReturns(const std::vector<StyledChar>& text) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    for (const StyledChar& c : text) {
        if (c.codepoint != U'\r') out.push_back(c);
    }
    return out;
}

TextLayout Layout(const std::vector<StyledChar>& raw, const TextStyle& style, const UiRect& bounds, bool place) {
    TextLayout layout;
    if (!style.regular) return layout;
    const std::vector<StyledChar> text = WithoutCarriageReturns(raw);
    const Shaper shaper(text, style);
    const std::vector<Line> lines = shaper.Break(style.wrap, bounds.width);

    const FontFace& face = *style.regular;
    const float scale = face.ScaleForSize(style.fontSize);
    const float ascent = face.ascent() * scale;
    // The face gives descent as a negative number below the baseline; here it becomes a positive
    // height.
    const float descent = -face.descent() * scale;
    layout.lineHeight = (face.ascent() - face.descent() + face.lineGap()) * scale * style.lineSpacing;
    // Line spacing counts only between lines. With ascent 12, descent 4 and line height 20, three
    // lines take 16 + 2 * 20 = 56.
    auto heightOf = [&](int count) {
        return count > 0 ? ascent + descent + static_cast<float>(count - 1) * layout.lineHeight : 0.0f;
    };

    float widest = 0.0f;
    for (const Line& line : lines) {
        layout.lineWidths.push_back(shaper.Width(line.begin, line.end));
        widest = std::max(widest, layout.lineWidths.back());
    }
    const int count = static_cast<int>(lines.size());
    layout.size = {widest, heightOf(count)};
    // Judged on all lines, before clipping. Wrapped text is tested for height only, so a word
    // split across lines still counts as fitting.
    layout.fits = layout.size.y <= bounds.height + kSlack && (style.wrap || widest <= bounds.width + kSlack);
    layout.shownLines = count;
    // Drops whole lines from the end, possibly all of them when even one is too tall.
    if (style.clipVertically) {
        while (layout.shownLines > 0 && heightOf(layout.shownLines) > bounds.height + kSlack) --layout.shownLines;
    }
    if (!place) return layout;

    const glm::vec2 fraction = AnchorFraction(style.alignment);
    const float block = heightOf(layout.shownLines);
    // Aligns the shown block, not the full text. Centred in a height of 100 from y 0, a block of
    // 40 has its top at 50 + 20 = 70 and so spans 30 to 70.
    const float top = bounds.y + fraction.y * bounds.height + (1.0f - fraction.y) * block;
    for (int k = 0; k < layout.shownLines; ++k) {
        const Line& line = lines[static_cast<size_t>(k)];
        const float baseline = top - ascent - static_cast<float>(k) * layout.lineHeight;
        float x = bounds.x + fraction.x * (bounds.width - layout.lineWidths[static_cast<size_t>(k)]);
        for (size_t i = line.begin; i < line.end; ++i) {
            x += i > line.begin ? shaper[i].kern : 0.0f;
            if (text[i].codepoint != U' ') {
                Color colour = text[i].colour.value_or(style.colour);
                // A colour from markup replaces the style's but still takes its alpha, so fading
                // the label fades tagged text too.
                if (text[i].colour) colour.a *= style.colour.a;
                layout.glyphs.push_back({shaper[i].face, shaper[i].glyph, {x, baseline}, colour});
            }
            // Spaces produce no glyph but still move the pen.
            x += shaper[i].advance;
        }
    }
    return layout;
}

}  // namespace

TextLayout LayoutText(const std::vector<StyledChar>& text, const TextStyle& style, const UiRect& bounds) {
    return Layout(text, style, bounds, true);
}

glm::vec2 MeasureText(const std::vector<StyledChar>& text, const TextStyle& style, float wrapWidth) {
    TextStyle measuring = style;
    measuring.wrap = wrapWidth > 0.0f;
    constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;
    // The size covers all lines, so vertical clipping in the style does not change it.
    return Layout(text, measuring, {0.0f, 0.0f, measuring.wrap ? wrapWidth : kUnbounded, kUnbounded}, false).size;
}

// Binary search, relying on smaller text fitting wherever larger text does. From 10 to 40 it tries
// 25, then 33 if that fits or 17 if not. The minimum is returned even when it does not fit.
int BestFitSize(const std::vector<StyledChar>& text, TextStyle style, const UiRect& bounds, int minSize, int maxSize) {
    int best = minSize;
    int lo = minSize;
    int hi = maxSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        style.fontSize = static_cast<float>(mid);
        if (Layout(text, style, bounds, false).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void EmitText(const TextLayout& layout, float fontSize, float pixelsPerUnit, GlyphAtlas& atlas, UiMesh& mesh) {
    if (layout.glyphs.empty() || fontSize <= 0.0f) return;
    // Glyphs are rasterised at screen resolution and scaled back to canvas units: size 14 at 1.5
    // pixels per unit gives 21 pixels, each 14 / 21 = 0.667 units. The lower limit of 1 keeps that
    // division valid.
    const int raster = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, kLargestRaster);
    const float unitsPerPixel = fontSize / static_cast<float>(raster);
    for (const PlacedGlyph& g : layout.glyphs) {
        const std::optional<GlyphAtlas::Entry> entry = atlas.Get(*g.face, g.glyph, raster);
        // A glyph without a bitmap is skipped; the pen positions were fixed in the layout, so its
        // neighbours do not shift.
        if (!entry || entry->width == 0) continue;
        const float left = g.pen.x + static_cast<float>(entry->xOffset) * unitsPerPixel;
        // Bitmap offsets run downwards while the canvas runs upwards, hence the minus: an offset
        // of -10 puts the top 10 pixels above the baseline.
        const float top = g.pen.y - static_cast<float>(entry->yOffset) * unitsPerPixel;
        const float width = static_cast<float>(entry->width) * unitsPerPixel;
        const float height = static_cast<float>(entry->height) * unitsPerPixel;
        // The part is looked up per glyph: a restarted atlas is still the same texture.
        mesh.PartFor(atlas.texture(), true)
            .AddQuad({left, top - height, width, height}, atlas.UvRect(*entry), g.colour);
    }
}

}  // namespace ic

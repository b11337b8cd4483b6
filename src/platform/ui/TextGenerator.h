#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace ic {

class FontFace;
class GlyphAtlas;
struct UiMesh;

struct TextStyle {
    FontFace* regular = nullptr;
    FontFace* bold = nullptr;  // for bold runs; the regular face when none
    float fontSize = 14.0f;    // the em square, in canvas units
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;             // break lines at the rectangle's width
    bool clipVertically = false;  // leave out lines that do not fit the height
    Color colour = Color::White();
};

struct PlacedGlyph {
    const FontFace* face = nullptr;
    int glyph = 0;
    glm::vec2 pen{0.0f};  // x and the baseline's y, in canvas units
    Color colour;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;  // every line, shown or not
    int shownLines = 0;
    float lineHeight = 0.0f;
    // The widest line, and the height of every line.
    glm::vec2 size{0.0f};
    // Every line fits the rectangle's height and, unwrapped, its width.
    bool fits = true;
};

// Breaks styled text into lines (at spaces when it can, inside a word when a
// word alone is too wide), kerns it and places it in the rectangle.
TextLayout LayoutText(const std::vector<StyledChar>& text, const TextStyle& style, const UiRect& bounds);

// The size the text wants: unwrapped when wrapWidth <= 0.
glm::vec2 MeasureText(const std::vector<StyledChar>& text, const TextStyle& style, float wrapWidth);

// The largest whole size in [minSize, maxSize] at which the text fits (minSize when none does).
int BestFitSize(const std::vector<StyledChar>& text, TextStyle style, const UiRect& bounds, int minSize, int maxSize);

// Glyph quads taken from the atlas; pixelsPerUnit picks the raster size so that
// glyphs are drawn at the screen's resolution.
void EmitText(const TextLayout& layout, float fontSize, float pixelsPerUnit, GlyphAtlas& atlas, UiMesh& mesh);

}  // namespace ic

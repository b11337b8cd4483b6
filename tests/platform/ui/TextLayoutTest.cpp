/*
 * Checks how styled text is measured, broken into lines, aligned, cut off, fitted to a box and
 * turned into textured quads. Text goes from UTF-8 through markup parsing to styled characters,
 * and from there into measuring or layout. The layout tests share a fixture whose style they
 * change in place. Expected values come mostly from measuring the same font, so few pixel numbers
 * are fixed. The last test redirects fontconfig for the whole process and has to put the setting
 * back.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/Utf8.h"
#include "support/TempDir.h"

namespace ic {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() {
        style.regular = fonts.Face("", false);
        style.bold = fonts.Face("", true);
        style.fontSize = 20;
    }

    static std::vector<StyledChar> Styled(const char* text) { return ParseRichText(utf8::Decode(text), true); }
    glm::vec2 Measure(const char* text, float wrap = 0.0f) const { return MeasureText(Styled(text), style, wrap); }

    // Declared before the style, so it is destroyed after it: the style holds face pointers
    // obtained here.
    Fonts fonts;
    TextStyle style;
};

// Needs the DejaVu fonts installed where fontconfig can find them. The two ASSERTs stop the test
// before a null face is dereferenced.
TEST_F(TextLayoutTest, FontconfigFindsTheRegularAndBoldSans) {
    ASSERT_NE(style.regular, nullptr);
    ASSERT_NE(style.bold, nullptr);
    EXPECT_EQ(style.regular->file().filename(), "DejaVuSans.ttf");
    EXPECT_EQ(style.bold->file().filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(fonts.Face("DejaVu Sans", false), style.regular) << "one face per file";
    EXPECT_NE(style.regular->GlyphIndex(U'\u2192'), 0) << "the arrow of the route labels";
}

TEST_F(TextLayoutTest, KerningPullsPairsTogetherAndBoldIsWider) {
    const float pair = Measure("AV").x;
    EXPECT_LT(pair, Measure("A").x + Measure("V").x);
    EXPECT_GT(Measure("<b>Garage</b>").x, Measure("Garage").x);
    // Colour changes no glyph and no advance, so the widths must match exactly, without a
    // tolerance.
    EXPECT_EQ(Measure("<color=red>Garage</color>").x, Measure("Garage").x);
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesThenInsideWordsAndAtNewlines) {
    // The difference between two lines and one cancels out whatever height does not grow with the
    // line count.
    const float lineHeight = Measure("x\ny").y - Measure("x").y;
    ASSERT_GT(lineHeight, 20.0f);
    struct Case {
        const char* text;
        // Widths are given in multiples of the letter M, so the cases do not depend on the font's
        // pixel sizes.
        float wrapInWidthsOfM;
        int lines;
    };
    const float m = Measure("M").x;
    // In the second case three newlines make four lines, the empty one included. At 5.5 the text
    // "MM MM" needs four Ms and a space, while all three words would need six Ms and two spaces.
    const Case cases[] = {
        {"one two three", 100, 1}, {"one\ntwo\n\nthree", 100, 4},
        {"MM MM MM", 5.5f, 2},  // "MM MM" fits, the last word wraps
        {"MM MM MM", 2.2f, 3},  // one word a line
        {"MMMMMM", 2.5f, 3},    // a word too wide breaks inside
        {"MM   MM", 2.5f, 2},   // spaces at a break take no room
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayoutText(Styled(c.text), style, {0, 0, c.wrapInWidthsOfM * m, 1000});
        EXPECT_EQ(layout.lineWidths.size(), static_cast<size_t>(c.lines)) << c.text;
        // The first line has its full height and each further line adds one step, so four lines
        // measure one line plus three steps.
        EXPECT_NEAR(Measure(c.text, c.wrapInWidthsOfM * m).y, Measure("x").y + lineHeight * (c.lines - 1), 0.01f)
            << c.text;
    }
    // Not wrapping: lines as written, however wide.
    style.wrap = false;
    EXPECT_EQ(LayoutText(Styled("MM MM MM"), style, {0, 0, m, 1000}).lineWidths.size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    // Spans x 100 to 500 and y 100 to 300 with y pointing up, hence the centre at 300 and the
    // right edge at 500 below.
    const UiRect box{100, 100, 400, 200};
    const float width = Measure("Go").x;
    struct Case {
        TextAnchor anchor;
        float left;
    };
    for (Case c : {Case{TextAnchor::UpperLeft, 100}, Case{TextAnchor::MiddleCenter, 300 - width / 2},
                   Case{TextAnchor::LowerRight, 500 - width}}) {
        style.alignment = c.anchor;
        const TextLayout layout = LayoutText(Styled("Go"), style, box);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.left, 0.01f);
    }
    // The pen sits on the baseline, so the top line starts one ascent below the box's upper edge
    // at 300.
    const float ascent = style.regular->ascent() * style.regular->ScaleForSize(20);
    style.alignment = TextAnchor::UpperLeft;
    EXPECT_NEAR(LayoutText(Styled("Go"), style, box).glyphs[0].pen.y, 300 - ascent, 0.01f);
    style.alignment = TextAnchor::LowerLeft;
    // The font's descent is negative (below the baseline), so it is negated to give the distance
    // up from the lower edge.
    const float descent = -style.regular->descent() * style.regular->ScaleForSize(20);
    EXPECT_NEAR(LayoutText(Styled("Go"), style, box).glyphs[0].pen.y, 100 + descent, 0.01f);
}

TEST_F(TextLayoutTest, TruncationDropsLinesThatDoNotFit) {
    const float oneLine = Measure("x").y;
    style.clipVertically = true;
    // A height of one and a half lines has room for "a" only; the other two lines are dropped
    // whole, not cut in half.
    const TextLayout layout = LayoutText(Styled("a\nb\nc"), style, {0, 0, 500, oneLine * 1.5f});
    EXPECT_EQ(layout.shownLines, 1);
    EXPECT_EQ(layout.glyphs.size(), 1u);
    EXPECT_FALSE(layout.fits);
    // Without clipping the same text overflows the rectangle and keeps its three glyphs.
    style.clipVertically = false;
    EXPECT_EQ(LayoutText(Styled("a\nb\nc"), style, {0, 0, 500, oneLine * 1.5f}).glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const UiRect box{0, 0, 300, 40};
    const std::vector<StyledChar> text = Styled("Almost done...");
    const int size = BestFitSize(text, style, box, 10, 40);
    TextStyle fitted = style;
    fitted.fontSize = static_cast<float>(size);
    EXPECT_TRUE(LayoutText(text, fitted, box).fits);
    // Fitting at one size and failing at the next proves the result is the largest. The box has to
    // be the limit here, not the maximum of 40, or the next size could still fit.
    fitted.fontSize = static_cast<float>(size + 1);
    EXPECT_FALSE(LayoutText(text, fitted, box).fits);
    EXPECT_EQ(BestFitSize(text, style, {0, 0, 5, 5}, 10, 40), 10) << "the minimum when nothing fits";
}

TEST_F(TextLayoutTest, GlyphQuadsComeFromTheAtlasAtScreenResolution) {
    const TextLayout layout = LayoutText(Styled("A\u2192B"), style, {0, 0, 500, 100});
    UiMesh mesh;
    EmitText(layout, 20, 2.0f, fonts.atlas(), mesh);
    ASSERT_EQ(mesh.parts.size(), 1u);
    EXPECT_TRUE(mesh.parts[0].alphaOnly);
    EXPECT_EQ(mesh.parts[0].texture, fonts.atlas().texture());
    // Three glyphs with four corners each.
    EXPECT_EQ(mesh.parts[0].vertices.size(), 12u);
    // Rasterised at twice the size, drawn at the size asked for.
    const auto& v = mesh.parts[0].vertices;
    const float quadHeight = v[1].position.y - v[0].position.y;
    EXPECT_GT(quadHeight, 10.0f);
    EXPECT_LT(quadHeight, 20.0f);
    // Corners 0 and 2 are diagonal, so this holds the quad's lower and upper texture coordinates.
    // Their vertical difference times the atlas size is the height in texels: at scale 2, a quad
    // 15 units high covers 30.
    const glm::vec4 uv{v[0].uv, v[2].uv};
    const float texels = (uv.w - uv.y) * static_cast<float>(fonts.atlas().size());
    EXPECT_NEAR(texels, quadHeight * 2.0f, 0.01f);
}

TEST(GlyphAtlasTest, GrowsWhenFullAndKeepsEveryGlyph) {
    Fonts fonts;
    FontFace* face = fonts.Face("", false);
    ASSERT_NE(face, nullptr);
    GlyphAtlas& atlas = fonts.atlas();
    const uint64_t generation = atlas.generation();
    // Twenty-six capitals at size 200 are more than the initial atlas can hold, which forces it to
    // grow on the way.
    for (char32_t c = U'A'; c <= U'Z'; ++c) ASSERT_TRUE(atlas.Get(*face, face->GlyphIndex(c), 200));
    EXPECT_GT(atlas.size(), GlyphAtlas::kInitialSize);
    EXPECT_NE(atlas.generation(), generation);
    const auto w = atlas.Get(*face, face->GlyphIndex(U'W'), 200);
    ASSERT_TRUE(w);
    // The glyph's coverage is in the texture where the entry says.
    const Image& pixels = atlas.texture()->pixels();
    int covered = 0;
    for (int y = w->y; y < w->y + w->height; ++y) {
        // Counts texels more than half covered. An entry left pointing at its place before the
        // growth would find too few of them.
        for (int x = w->x; x < w->x + w->width; ++x) covered += pixels.GetPixel(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(covered, w->width * w->height / 8);
    EXPECT_EQ(pixels.Width(), atlas.size());
}

TEST(FontsTest, WithoutAnyFontTheErrorIsLoggedOnceAndNoFaceIsGiven) {
    // A fontconfig setup that knows no font folder at all.
    test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // fontconfig reads it.
    std::ofstream(dir.Path() / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>";
    const char* before = std::getenv("FONTCONFIG_FILE");
    // Copied because setenv may invalidate the string getenv returned; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("FONTCONFIG_FILE", (dir.Path() / "fonts.conf").c_str(), 1);
    LogCapture log;
    Fonts fonts;
    EXPECT_EQ(fonts.Face("", false), nullptr);
    EXPECT_EQ(fonts.Face("", false), nullptr);
    // A variable that was unset is removed again rather than left empty. The checks above are
    // EXPECTs, which do not return early, so this is reached even when they fail.
    if (before) {
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsText("[UI] No font for \"DejaVu Sans\""));
}

}  // namespace
}  // namespace ic

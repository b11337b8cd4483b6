/*
 * Checks how markup text turns into styled characters, how colour values are read, and how bytes
 * become code points. Markup cases go through utf8::Decode and then ParseRichText; Plain and
 * Styles flatten the result into two strings of equal length, one for the text and one for the
 * look, so a failure shows which of them went wrong.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace ic {
namespace {

std::u32string Plain(const std::vector<StyledChar>& styled) {
    std::u32string out;
    for (const StyledChar& c : styled) out.push_back(c.codepoint);
    return out;
}

// One letter per run: b = bold, c = coloured, . = plain.
std::string Styles(const std::vector<StyledChar>& styled) {
    std::string out;
    // Colour wins over bold, so a character that is both shows as c. Italics have no letter: in
    // the table they only prove that the tag is removed.
    for (const StyledChar& c : styled) out.push_back(c.colour ? 'c' : (c.bold ? 'b' : '.'));
    return out;
}

struct MarkupCase {
    const char* markup;
    std::u32string plain;
    std::string styles;
};

TEST(RichText, MarkupBecomesStylesAndAnythingElseStaysText) {
    const MarkupCase cases[] = {
        {"plain", U"plain", "....."},
        {"a<b>bc</b>d", U"abcd", ".bb."},
        {"<color=#FF8000>x</color>y", U"xy", "c."},
        {"<color=#00FF0080>x</color>", U"x", "c"},
        {"<color=red>r</color>", U"r", "c"},
        {"<COLOR=Orange>o</color>", U"o", "c"},
        {"<i>slanted</i>", U"slanted", "......."},
        {"<b><color=red>x</color>y</b>", U"xy", "cb"},
        // Not markup: shown as written.
        {"</b>", U"</b>", "...."},
        {"<color=nope>x", U"<color=nope>x", "............."},
        {"1 < 2 > 0", U"1 < 2 > 0", "........."},
        {"<u>", U"<u>", "..."},
        {"<b>open", U"open", "bbbb"},
        {"a<<b>c", U"a<c", "..b"},
    };
    // The cases cover three rules: a tag that can't be applied stays as text, an unclosed tag
    // styles through to the end, and a stray < doesn't hide the tag behind it, so a<<b>c keeps one
    // < and makes c bold.
    for (const MarkupCase& c : cases) {
        const std::vector<StyledChar> styled = ParseRichText(utf8::Decode(c.markup), true);
        EXPECT_EQ(Plain(styled), c.plain) << c.markup;
        EXPECT_EQ(Styles(styled), c.styles) << c.markup;
    }
}

TEST(RichText, ColourValuesReadHexAndNames) {
    const Color orange = *ParseColourValue(U"#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_NEAR(orange.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    // Eight digits carry alpha in the last two: 0x80 is 128 of 255. With six digits alpha is 1.
    EXPECT_NEAR(ParseColourValue(U"#00000080")->a, 128.0f / 255.0f, 1e-6f);
    // Quotes around a value are dropped before the name is looked up.
    EXPECT_EQ(*ParseColourValue(U"\"white\""), Color::White());
    EXPECT_FALSE(ParseColourValue(U"#FFF"));
    EXPECT_FALSE(ParseColourValue(U"#GG0000"));
    EXPECT_FALSE(ParseColourValue(U"chartreuse"));
}

TEST(RichText, WithoutMarkupTagsAreText) { EXPECT_EQ(Plain(ParseRichText(U"<b>x</b>", false)), U"<b>x</b>"); }

TEST(Utf8, DecodesArrowsAndReplacesBrokenBytes) {
    EXPECT_EQ(utf8::Decode("A \xE2\x86\x92 B"), U"A \u2192 B");
    EXPECT_EQ(utf8::Decode("\xF0\x9F\x9A\x97"), U"\U0001F697");
    // A lone continuation byte, a cut-off sequence and an overlong slash.
    EXPECT_EQ(utf8::Decode("a\x80z"), U"a\uFFFDz");
    // Each broken byte gives its own replacement character, so two bytes yield two and not one for
    // the whole sequence.
    EXPECT_EQ(utf8::Decode("\xE2\x86"), U"\uFFFD\uFFFD");
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace ic

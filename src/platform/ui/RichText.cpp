/*
 * Turns label text into styled characters in one pass from left to right, and parses colour values
 * for the color tag. Open tags are kept as two counters and a stack of colours, and each character
 * copies the state in force when it is reached. Text that doesn't form a known tag goes out as it
 * stands.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <string>

namespace ic {

namespace {

struct NamedColour {
    std::u32string_view name;
    uint32_t rgba;
};

// Names must be lower case here, since the value is lowered before the comparison. Values are
// 0xRRGGBBAA.
constexpr std::array<NamedColour, 22> kNamedColours{{
    {U"aqua", 0x00FFFFFF},   {U"black", 0x000000FF},     {U"blue", 0x0000FFFF},    {U"brown", 0xA52A2AFF},
    {U"cyan", 0x00FFFFFF},   {U"darkblue", 0x0000A0FF},  {U"fuchsia", 0xFF00FFFF}, {U"green", 0x008000FF},
    {U"grey", 0x808080FF},   {U"lightblue", 0xADD8E6FF}, {U"lime", 0x00FF00FF},    {U"magenta", 0xFF00FFFF},
    {U"maroon", 0x800000FF}, {U"navy", 0x000080FF},      {U"olive", 0x808000FF},   {U"orange", 0xFFA500FF},
    {U"purple", 0x800080FF}, {U"red", 0xFF0000FF},       {U"silver", 0xC0C0C0FF},  {U"teal", 0x008080FF},
    {U"white", 0xFFFFFFFF},  {U"yellow", 0xFFFF00FF},
}};

Color FromRgba(uint32_t rgba) {
    // Each byte is scaled to 0..1: 0xFFA500FF gives red 1, green 165/255 or about 0.647, blue 0
    // and alpha 1.
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Only A to Z change, one character for one, so lowered text keeps its length and offsets.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

std::u32string Lowered(std::u32string_view s) {
    std::u32string out(s);
    for (char32_t& c : out) c = Lower(c);
    return out;
}

std::u32string_view Unquoted(std::u32string_view v) {
    // The quotes must match. The size test keeps a lone quote mark from counting as both ends,
    // which would make size - 2 wrap round.
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

}  // namespace

std::optional<Color> ParseColourValue(std::u32string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == U'#') {
        const std::u32string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t rgba = 0;
        for (char32_t c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts in four bits; the length check above limits them to the 32 that
            // fit.
            rgba = (rgba << 4) | static_cast<uint32_t>(d);
        }
        // Six digits carry no alpha, so an opaque one is appended: #102030 becomes 0x102030FF.
        if (hex.size() == 6) rgba = (rgba << 8) | 0xFFu;
        return FromRgba(rgba);
    }
    const std::u32string name = Lowered(value);
    for (const NamedColour& named : kNamedColours) {
        if (named.name == name) return FromRgba(named.rgba);
    }
    return std::nullopt;
}

std::vector<StyledChar> ParseRichText(std::u32string_view text, bool markup) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // Counters rather than flags let tags nest: in <b><b>x</b>y</b> the y is still bold. A tag
    // left open holds to the end of the text.
    int bold = 0;
    // Doesn't reach the output; it is counted so that a closing tag with nothing open can be told
    // apart and kept as text.
    int italic = 0;
    std::vector<Color> colours;
    auto emit = [&](char32_t cp) {
        StyledChar c;
        c.codepoint = cp;
        c.bold = bold > 0;
        if (!colours.empty()) c.colour = colours.back();
        out.push_back(c);
    };
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == U'<') {
            const size_t close = text.find(U'>', i + 1);
            const size_t reopen = text.find(U'<', i + 1);
            // Another < before the next > means this one opens no tag. In "a < <b>x" the first <
            // is literal and <b> is still read.
            if (close != std::u32string_view::npos && (reopen == std::u32string_view::npos || reopen > close)) {
                const std::u32string_view body = text.substr(i + 1, close - i - 1);
                const std::u32string tag = Lowered(body);
                bool taken = true;
                if (tag == U"b") {
                    ++bold;
                } else if (tag == U"/b" && bold > 0) {
                    --bold;
                } else if (tag == U"i") {
                    ++italic;
                } else if (tag == U"/i" && italic > 0) {
                    --italic;
                } else if (tag == U"/color" && !colours.empty()) {
                    // Popping brings back the enclosing colour, or none once the stack is empty.
                    colours.pop_back();
                } else if (tag.starts_with(U"color=")) {
                    const std::optional<Color> colour = ParseColourValue(body.substr(6));
                    if (colour) {
                        colours.push_back(*colour);
                    } else {
                        taken = false;
                    }
                } else {
                    taken = false;
                }
                if (taken) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For a tag that wasn't taken only its < goes out here; the rest follows character by
        // character, so <u> comes out as three.
        emit(text[i]);
        ++i;
    }
    return out;
}

}  // namespace ic

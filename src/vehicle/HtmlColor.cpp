/*
 * Converts between hexadecimal colour text and Color, with channels from 0 to 1.
 */
#include "vehicle/HtmlColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ic {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> HtmlColor::Parse(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    const bool shortForm = text.size() == 3 || text.size() == 4;
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t width = shortForm ? 1 : 2;
    // Alpha keeps this 1 when the text names only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (size_t d = 0; d < width; ++d) {
            const int digit = HexDigit(text[i * width + d]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 doubles a short digit: 8 becomes 136, the same as 88 in the long form,
        // and F becomes 255.
        channels[i] = shortForm ? static_cast<float>(value * 17) / 255.0f : static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string HtmlColor::ToRgbCode(const Color& colour) {
    // Clamping keeps each value within two digits; 0.5 gives 127.5, rounds to 128 and is written
    // as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

}  // namespace ic

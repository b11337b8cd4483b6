#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace ic {

// One character of a label after its markup is read.
struct StyledChar {
    char32_t codepoint = 0;
    bool bold = false;
    std::optional<Color> colour;  // none: the label's own colour

    friend bool operator==(const StyledChar&, const StyledChar&) = default;
};

// Reads the markup labels use: <b>..</b>, <i>..</i> (accepted, drawn upright:
// there is no slanted face) and <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=red>..</color>, nested. Anything else, including a closing tag with
// nothing open, stays as literal text. Without markup every character is plain.
std::vector<StyledChar> ParseRichText(std::u32string_view text, bool markup);

// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange", "grey", ...).
std::optional<Color> ParseColourValue(std::u32string_view value);

}  // namespace ic

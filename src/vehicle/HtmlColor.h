#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace ic {

// Colours saved as text: "#RRGGBB" (upper-case when written; "#RGB",
// "#RRGGBBAA" and either case are read too).
struct HtmlColor {
    static std::optional<Color> Parse(std::string_view text);
    // Six upper-case digits after "#"; alpha is dropped.
    static std::string ToRgbCode(const Color& colour);
};

}  // namespace ic

#pragma once

#include <string>
#include <string_view>

namespace ic::utf8 {

// Malformed bytes each decode as U+FFFD, so broken text still shows where it broke.
std::u32string Decode(std::string_view text);

}  // namespace ic::utf8

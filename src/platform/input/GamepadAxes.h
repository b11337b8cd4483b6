#pragma once

#include <array>
#include <string_view>

namespace ic {

// The axis names Input::GetGamepadAxis accepts.
constexpr std::array<std::string_view, 6> kGamepadAxisNames = {"left x",  "left y",       "right x",
                                                               "right y", "left trigger", "right trigger"};

}  // namespace ic

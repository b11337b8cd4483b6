#pragma once

#include <string_view>

namespace ic {

// An http:// or https:// address with a host and no spaces or control
// characters: the only kind the game hands to a browser.
bool IsWebAddress(std::string_view url);

}  // namespace ic

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ic {

// The text without white space at either end.
std::string TrimWhiteSpace(std::string_view text);
// Every piece between separators, each trimmed; empty pieces stay, so "a||b" has three.
std::vector<std::string> SplitAndTrim(std::string_view text, std::string_view separator);

}  // namespace ic

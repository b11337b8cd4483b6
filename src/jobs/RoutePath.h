#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ic {

// The saved route's city names ("Route_Path"). The route screen joins them with
// "|"; older saves used arrows or ">", so reading accepts those too.
struct RoutePath {
    // The names in travel order, each trimmed; empty pieces stay, so positions
    // still match city steps. An empty text has no names.
    static std::vector<std::string> Parse(const std::string& path);
    // Every piece between separators, trimmed of white space.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    static std::string Trim(std::string_view text);
};

}  // namespace ic

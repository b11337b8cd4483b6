#pragma once

#include <string>
#include <vector>

namespace ic {

// The saved route's city names ("Route_Path"). The route screen joins them with
// "|"; older saves used arrows or ">", so reading accepts those too.
struct RoutePath {
    // The names in travel order, each trimmed; empty pieces stay, so positions
    // still match city steps. An empty text has no names.
    static std::vector<std::string> Parse(const std::string& path);
    // How many names Parse would give, without making them: a path is only
    // split once it is known to fit the city list.
    static size_t NameCount(const std::string& path);
};

}  // namespace ic

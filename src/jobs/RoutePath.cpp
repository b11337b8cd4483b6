#include "jobs/RoutePath.h"

namespace ic {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string RoutePath::Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> RoutePath::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(Trim(text.substr(from, at - from)));
        from = at + separator.size();
    }
    pieces.push_back(Trim(text.substr(from)));
    return pieces;
}

std::vector<std::string> RoutePath::Parse(const std::string& path) {
    if (path.empty()) return {};
    for (const std::string_view separator : {"|", "\u2192", ">"}) {
        if (path.find(separator) != std::string::npos) return Split(path, separator);
    }
    return {Trim(path)};
}

}  // namespace ic

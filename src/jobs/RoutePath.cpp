/*
 * Splits a saved route into names, or only counts them. Both methods choose one separator for the
 * whole path through the same helper, so their counts agree.
 */
#include "jobs/RoutePath.h"

#include <array>
#include <string_view>

#include "platform/core/TextPieces.h"

namespace ic {

namespace {

// The order decides, not the position in the path: "A>B|C" splits at "|" into "A>B" and "C".
constexpr std::array<std::string_view, 3> kSeparators{"|", "\u2192", ">"};

// The first separator, in order of preference, that the path uses; empty for none.
std::string_view SeparatorOf(const std::string& path) {
    for (const std::string_view separator : kSeparators) {
        if (path.find(separator) != std::string::npos) return separator;
    }
    return {};
}

}  // namespace

std::vector<std::string> RoutePath::Parse(const std::string& path) {
    if (path.empty()) return {};
    const std::string_view separator = SeparatorOf(path);
    if (separator.empty()) return {TrimWhiteSpace(path)};
    return SplitAndTrim(path, separator);
}

size_t RoutePath::NameCount(const std::string& path) {
    if (path.empty()) return 0;
    const std::string_view separator = SeparatorOf(path);
    if (separator.empty()) return 1;
    size_t count = 1;
    // The search resumes just past each separator, so "A||B" counts three names, the empty one
    // included.
    for (size_t at = path.find(separator); at != std::string::npos; at = path.find(separator, at + separator.size())) {
        ++count;
    }
    return count;
}

}  // namespace ic

/*
 * Turns saved route text into trimmed names, splitting on one kind of separator: "A|B>C" gives "A"
 * and "B>C".
 */
#include "jobs/RoutePath.h"

#include "platform/core/TextPieces.h"

namespace ic {

std::vector<std::string> RoutePath::Parse(const std::string& path) {
    if (path.empty()) return {};
    for (const std::string_view separator : {"|", "\u2192", ">"}) {
        if (path.find(separator) != std::string::npos) return SplitAndTrim(path, separator);
    }
    return {TrimWhiteSpace(path)};
}

}  // namespace ic

/*
 * Cuts text into trimmed strings that own their characters, so no result points into the caller's
 * view.
 */
#include "platform/core/TextPieces.h"

namespace ic {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string TrimWhiteSpace(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    // Both ends are inclusive, hence the + 1: " a b " has first 1 and last 3, so 3 characters are
    // kept.
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitAndTrim(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(TrimWhiteSpace(text.substr(from, at - from)));
        from = at + separator.size();
    }
    // The tail after the last separator; without one it is the whole text, so empty text gives one
    // empty piece.
    pieces.push_back(TrimWhiteSpace(text.substr(from)));
    return pieces;
}

}  // namespace ic

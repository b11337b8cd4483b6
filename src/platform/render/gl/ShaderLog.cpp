/*
 * Works through a driver's compile log one line at a time: ParsePlace reads the place at the start
 * of a line, Find turns it into a piece and that piece's own line, and LocateShaderLog swaps the
 * one for the other. A line that fails either step is copied whole, so no message is lost and the
 * line count stays the same. The parsing works on views into the caller's log and copies text only
 * into the result.
 */
#include "platform/render/gl/ShaderLog.h"

#include <charconv>
#include <optional>
#include <utility>

namespace ic {
namespace {

struct Place {
    size_t piece;
    int line;
    size_t length;  // of "S:L(C): " or "S:L(C):"
};

// Reads digits at `at`, moving past them; none when there are none.
std::optional<std::string_view> Digits(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
    return text.substr(start, at - start);
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::optional<Place> ParsePlace(std::string_view line) {
    size_t at = 0;
    const auto piece = Digits(line, at);
    if (!piece || !Expect(line, at, ':')) return std::nullopt;
    const auto number = Digits(line, at);
    if (!number || !Expect(line, at, '(') || !Digits(line, at) || !Expect(line, at, ')') || !Expect(line, at, ':')) {
        return std::nullopt;
    }
    if (at < line.size() && line[at] == ' ') ++at;
    Place place{0, 0, at};
    std::from_chars(piece->data(), piece->data() + piece->size(), place.piece);
    std::from_chars(number->data(), number->data() + number->size(), place.line);
    return place;
}

// The piece and its own line for a place; none when the stage has no such line.
std::optional<std::pair<const ShaderPiece*, int>> Find(const Place& place, std::span<const ShaderPiece> pieces) {
    if (place.piece > 0) {
        if (place.piece >= pieces.size()) return std::nullopt;
        return std::pair{&pieces[place.piece], place.line};
    }
    int line = place.line;
    for (const ShaderPiece& piece : pieces) {
        if (line <= piece.lines) return std::pair{&piece, line};
        line -= piece.lines;
    }
    return std::nullopt;
}

}  // namespace

std::string LocateShaderLog(std::string_view driverLog, std::span<const ShaderPiece> pieces) {
    std::string out;
    while (!driverLog.empty()) {
        const size_t end = driverLog.find('\n');
        const std::string_view line = driverLog.substr(0, end);
        const std::optional<Place> place = ParsePlace(line);
        const auto found = place ? Find(*place, pieces) : std::nullopt;
        if (found) {
            out.append(found->first->name).append(":").append(std::to_string(found->second)).append(": ");
            out.append(line.substr(place->length));
        } else {
            out.append(line);
        }
        // A last line without a newline ends the loop here, and none is added to it.
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        driverLog.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace ic

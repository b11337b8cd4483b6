/*
 * Splits an object name at its last underscore into a key and an index.
 */
#include "vehicle/VariantName.h"

#include <charconv>

namespace ic {

std::optional<VariantName> VariantName::Parse(std::string_view name) {
    // "Bumper_Front_2" gives the key "Bumper_Front" and the index 2.
    const size_t cut = name.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || cut + 1 >= name.size()) return std::nullopt;
    const std::string_view digits = name.substr(cut + 1);
    int index = 0;
    // from_chars takes a leading minus; an index is never negative.
    if (digits.front() < '0' || digits.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // "Bumper_2a" stops short of the end and a number too large for int sets the error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return VariantName{std::string(name.substr(0, cut)), index};
}

}  // namespace ic

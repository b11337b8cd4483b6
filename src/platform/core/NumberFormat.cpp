/*
 * Turns numbers into display text in three steps. ParseFormat reads the format into a Layout,
 * DigitsOf writes the magnitude as decimal digits rounded to that layout, and Compose adds sign,
 * padding, grouping and separators. A format that does not parse skips the last two steps and
 * gives the shortest text instead. Overloads without a culture use one shared culture, which
 * SetCulture replaces.
 */
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/HubRegistry.h"

namespace ic {
namespace {

// What a known format asks for.
struct Layout {
    int minIntegerDigits = 1;
    int decimals = 0;
    bool grouped = false;
};

// A number's magnitude as decimal digits, already rounded to the layout.
struct Digits {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// A function-local static is built on first use, so static initialisers in other source files can
// format numbers too.
Culture& Current() {
    static Culture culture = Culture::English();
    return culture;
}

// Gives the registry a way to put English back, so that a culture set earlier does not outlast the
// reset.
const HubRegistry::Registrar kRegistered{[] { Current() = Culture::English(); }};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the N and F formats in either case. Needs a non-empty format, which ParseFormat checks
// first.
std::optional<Layout> ParseStandard(std::string_view format) {
    const char letter = format.front();
    const bool grouped = letter == 'N' || letter == 'n';
    if (!grouped && letter != 'F' && letter != 'f') return std::nullopt;
    const std::string_view count = format.substr(1);
    if (count.empty()) return Layout{1, 2, grouped};
    // At most two digits, so "F100" is no standard format; it fails as a pattern too and ends as
    // shortest text.
    if (count.size() > 2 || !std::all_of(count.begin(), count.end(), IsDigit)) return std::nullopt;
    int decimals = 0;
    std::from_chars(count.data(), count.data() + count.size(), decimals);
    return Layout{1, decimals, grouped};
}

// Patterns of zeros with at most one point: "0", "00", "0.0", "000.00".
std::optional<Layout> ParsePattern(std::string_view format) {
    const size_t point = format.find('.');
    const std::string_view whole = format.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
    const auto allZeros = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c == '0'; });
    };
    // A second point lands in decimals and fails the zero test, so "0.0.0" is refused. ".0" is
    // refused for having no integer digit.
    if (whole.empty() || !allZeros(whole) || !allZeros(decimals)) return std::nullopt;
    // An empty part passes the all-zeros test, so "0." has to be refused here.
    if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
    return Layout{static_cast<int>(whole.size()), static_cast<int>(decimals.size()), false};
}

std::optional<Layout> ParseFormat(std::string_view format) {
    if (format.empty()) return std::nullopt;
    if (std::optional<Layout> layout = ParseStandard(format)) return layout;
    return ParsePattern(format);
}

// Adds one unit in the last place of integer followed by fraction.
void RoundUp(Digits& digits) {
    std::string all = digits.integer + digits.fraction;
    // Carries from the right: 9.99 is held as "999", turns to "000" and gains a leading 1, giving
    // "1000".
    size_t i = all.size();
    while (i > 0) {
        --i;
        if (all[i] != '9') {
            ++all[i];
            break;
        }
        all[i] = '0';
        if (i == 0) all.insert(all.begin(), '1');
    }
    // The fraction keeps its length and a carry lengthens only the integer part, so "1000" with
    // two decimals splits into "10" and "00".
    const size_t integerLength = all.size() - digits.fraction.size();
    digits.integer = all.substr(0, integerLength);
    digits.fraction = all.substr(integerLength);
}

// Prints the exact binary value first and rounds the decimal text afterwards, so no rounding
// happens twice. The sign is kept apart, which makes halves round away from zero on both sides:
// 0.125 and -0.125 at two decimals give 0.13 and -0.13.
Digits DigitsOf(double value, int decimals) {
    Digits digits;
    digits.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Enough places for the exact binary value: its lowest bit is 2^(exponent - 53),
    // and no double has bits below 2^-1074.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int exact = std::clamp(53 - exponent, 0, 1074);
    // Never below decimals, so the fraction has at least the digits asked for, padded with zeros.
    const int precision = std::max(decimals, exact);
    std::array<char, 1600> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                                       std::chars_format::fixed, precision);
    const std::string_view text(buffer.data(), static_cast<size_t>(written.ptr - buffer.data()));
    const size_t point = text.find('.');
    digits.integer = std::string(text.substr(0, point));
    if (point != std::string_view::npos) digits.fraction = std::string(text.substr(point + 1));

    if (digits.fraction.size() > static_cast<size_t>(decimals)) {
        // The digits are exact, so the first dropped one decides alone. 1.005 is stored slightly
        // below that, its third decimal is 4, and two decimals give 1.00.
        const bool up = digits.fraction[static_cast<size_t>(decimals)] >= '5';
        digits.fraction.resize(static_cast<size_t>(decimals));
        if (up) RoundUp(digits);
    }
    return digits;
}

Digits DigitsOf(int64_t value, int decimals) {
    Digits digits;
    digits.negative = value < 0;
    // Written this way so that the most negative value has a magnitude too.
    const uint64_t magnitude = digits.negative ? static_cast<uint64_t>(-(value + 1)) + 1u : static_cast<uint64_t>(value);
    digits.integer = std::to_string(magnitude);
    digits.fraction.assign(static_cast<size_t>(decimals), '0');
    return digits;
}

std::string Compose(const Digits& digits, const Layout& layout, Culture culture) {
    const auto isZero = [](char c) { return c == '0'; };
    // Tested on the rounded digits, so -0.004 at two decimals shows as "0.00" without a minus
    // sign.
    const bool zero = std::all_of(digits.integer.begin(), digits.integer.end(), isZero) &&
                      std::all_of(digits.fraction.begin(), digits.fraction.end(), isZero);

    std::string integer = digits.integer;
    if (integer.size() < static_cast<size_t>(layout.minIntegerDigits)) {
        // The padding goes in before the sign is written: -7 with "000" becomes "-007".
        integer.insert(0, static_cast<size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }

    std::string text;
    if (digits.negative && !zero) text += '-';
    for (size_t i = 0; i < integer.size(); ++i) {
        // Separates wherever a multiple of three digits remains: 1234567 has seven, so separators
        // fall before indexes 1 and 4, giving 1,234,567 in English.
        if (layout.grouped && i > 0 && (integer.size() - i) % 3 == 0) text += culture.groupSeparator;
        text += integer[i];
    }
    if (layout.decimals > 0) {
        text += culture.decimalSeparator;
        text += digits.fraction;
    }
    return text;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0.0 ? "-Infinity" : "Infinity";
}

// Real stays the caller's type because the shortest text depends on it: 1.1f widened to double
// would need many more digits than "1.1".
template <typename Real>
std::string ShortestText(Real value, Culture culture) {
    // Negative zero equals zero, so this replaces it with positive zero and drops its minus sign.
    if (value == Real(0)) value = Real(0);
    std::array<char, 64> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), written.ptr);
    std::replace(text.begin(), text.end(), '.', culture.decimalSeparator);
    return text;
}

}  // namespace

void NumberFormat::SetCulture(Culture culture) { Current() = culture; }

Culture NumberFormat::CurrentCulture() { return Current(); }

std::string NumberFormat::Format(double value, std::string_view format) {
    return Format(value, format, Current());
}

std::string NumberFormat::Format(int64_t value, std::string_view format) {
    return Format(value, format, Current());
}

std::string NumberFormat::Format(double value, std::string_view format, Culture culture) {
    // Comes before the format is read, since infinities and NaN have no digits to lay out.
    if (!std::isfinite(value)) return NonFinite(value);
    const std::optional<Layout> layout = ParseFormat(format);
    if (!layout) return ShortestText(value, culture);
    return Compose(DigitsOf(value, layout->decimals), *layout, culture);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return Format(value, format, Current());
}

std::string NumberFormat::Format(float value, std::string_view format, Culture culture) {
    // Widening is exact, so fixed decimals round on the float's own binary value. The shortest
    // text below still takes the float.
    const double exact = static_cast<double>(value);
    if (!std::isfinite(value)) return NonFinite(exact);
    const std::optional<Layout> layout = ParseFormat(format);
    if (!layout) return ShortestText(value, culture);
    return Compose(DigitsOf(exact, layout->decimals), *layout, culture);
}

std::string NumberFormat::Format(int64_t value, std::string_view format, Culture culture) {
    const std::optional<Layout> layout = ParseFormat(format);
    // Plain digits with no grouping, so the culture plays no part here.
    if (!layout) return std::to_string(value);
    return Compose(DigitsOf(value, layout->decimals), *layout, culture);
}

}  // namespace ic

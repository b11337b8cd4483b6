#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ic {

// The separators a number is written with.
struct Culture {
    char decimalSeparator;
    char groupSeparator;

    static Culture English() { return {'.', ','}; }
    static Culture Indonesian() { return {',', '.'}; }

    bool operator==(const Culture&) const = default;
};

// Numbers as the game shows them. Formats: "N0".."N99" (grouped, fixed decimals;
// "N" alone is "N2"), "F0".."F99" (fixed decimals, no grouping; "F" is "F2"), and
// digit patterns of zeros such as "0", "00", "000", "0.0", "0.00" (the zeros before
// the point give the least number of integer digits). Shown digits round half away
// from zero on the value's exact binary value, so 1.005 with "0.00" is "1.00".
// A result that rounds to zero never shows a minus sign. Any other format gives the
// shortest text that reads back as the same value (as a float for the float
// overloads, so 1.1f shows as "1.1"). Non-finite values show as "NaN",
// "Infinity" and "-Infinity" whatever the format.
class NumberFormat {
public:
    // The culture used by the overloads without one; English until set.
    static void SetCulture(Culture culture);
    static Culture CurrentCulture();

    static std::string Format(double value, std::string_view format);
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format, Culture culture);
    static std::string Format(int64_t value, std::string_view format, Culture culture);
    static std::string Format(float value, std::string_view format);
    static std::string Format(float value, std::string_view format, Culture culture);

    // An int would be as close to double as to int64_t; these settle it.
    static std::string Format(int value, std::string_view format) {
        return Format(static_cast<int64_t>(value), format);
    }
    static std::string Format(int value, std::string_view format, Culture culture) {
        return Format(static_cast<int64_t>(value), format, culture);
    }
};

}  // namespace ic

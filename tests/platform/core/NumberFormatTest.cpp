/*
 * Pins how NumberFormat turns numbers into text: grouped, fixed and zero-padded patterns under two
 * cultures, whole numbers in full precision, and the shortest round-trip text for formats it does
 * not recognise. Most calls pass the culture explicitly. The others read the shared current
 * culture, which the fixture resets after each test so that one test cannot change the next.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ic {
namespace {

// Puts the shared culture back, whatever a test set.
class NumberFormatTest : public ::testing::Test {
protected:
    void TearDown() override { NumberFormat::SetCulture(Culture::English()); }
};

// One value and format with both expected texts, so that a row shows the cultures differing only
// in separators: English groups with commas and has a decimal point, Indonesian the reverse.
struct Case {
    double value;
    const char* format;
    const char* english;
    const char* indonesian;
};

TEST_F(NumberFormatTest, FormatsTheGamesPatterns) {
    // Halves round away from zero, so 2.5 gives 3 where maths::RoundToInt gives 2. The exact
    // stored value decides: 1.005 is slightly less than it looks in binary and gives 1.00. A
    // result that rounds to zero loses its minus sign, as -0.04 does. "N" and "F" without a digit
    // mean two decimals, and the minus does not count towards the padding: -5 as "00" is -05.
    const std::vector<Case> cases = {
        {10000, "N0", "10,000", "10.000"},
        {-1234567, "N0", "-1,234,567", "-1.234.567"},
        {999, "N0", "999", "999"},
        {999.5, "N0", "1,000", "1.000"},
        {0, "N0", "0", "0"},
        {1234.5, "N1", "1,234.5", "1.234,5"},
        {1234567.891, "N2", "1,234,567.89", "1.234.567,89"},
        {1234.5, "N", "1,234.50", "1.234,50"},
        {1234.5, "F1", "1234.5", "1234,5"},
        {1234.567, "F2", "1234.57", "1234,57"},
        {1234.5, "F0", "1235", "1235"},
        {2.5, "F", "2.50", "2,50"},
        {2.5, "0", "3", "3"},
        {3.5, "0", "4", "4"},
        {-2.5, "0", "-3", "-3"},
        {0.25, "0.0", "0.3", "0,3"},
        {1.25, "0.0", "1.3", "1,3"},
        {1.005, "0.00", "1.00", "1,00"},
        {1.015625, "0.00", "1.02", "1,02"},
        {9.995, "0.00", "9.99", "9,99"},
        {9.9951, "0.00", "10.00", "10,00"},
        {12.34, "0.0", "12.3", "12,3"},
        {1234567.0, "0", "1234567", "1234567"},
        {9, "00", "09", "09"},
        {123, "00", "123", "123"},
        {0.4, "00", "00", "00"},
        {-5, "00", "-05", "-05"},
        {7, "000", "007", "007"},
        {59.9, "00", "60", "60"},
        {-0.04, "0.0", "0.0", "0,0"},
        {-0.0, "0", "0", "0"},
        {-0.4, "N0", "0", "0"},
        {1e21, "N0", "1,000,000,000,000,000,000,000", "1.000.000.000.000.000.000.000"},
        {5e-324, "0.00", "0.00", "0,00"},
        {0.5, "N0", "1", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, Culture::English()), c.english)
            << c.value << " as " << c.format;
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, Culture::Indonesian()), c.indonesian)
            << c.value << " as " << c.format;
    }
}

TEST_F(NumberFormatTest, UsesTheCurrentCulture) {
    EXPECT_EQ(NumberFormat::CurrentCulture(), Culture::English());
    EXPECT_EQ(NumberFormat::Format(10000, "N0"), "10,000");
    NumberFormat::SetCulture(Culture::Indonesian());
    EXPECT_EQ(NumberFormat::CurrentCulture(), Culture::Indonesian());
    EXPECT_EQ(NumberFormat::Format(10000, "N0"), "10.000");
    EXPECT_EQ(NumberFormat::Format(1.25, "0.0"), "1,3");
    // An unrecognised format falls back to the shortest text but still takes the decimal separator
    // of the current culture.
    EXPECT_EQ(NumberFormat::Format(1.25, "unknown"), "1,25");
}

TEST_F(NumberFormatTest, FormatsWholeNumbersExactly) {
    struct IntCase {
        int64_t value;
        const char* format;
        const char* text;
    };
    // The smallest int64 has a magnitude one larger than int64 can hold, so negating it before
    // taking its digits would overflow.
    const std::vector<IntCase> cases = {
        {10000, "N0", "10,000"},
        {-1234567, "N0", "-1,234,567"},
        {5, "N2", "5.00"},
        {5, "F1", "5.0"},
        {9, "00", "09"},
        {-7, "000", "-007"},
        {0, "0.0", "0.0"},
        // Beyond double's 53 bits: the digits must not pass through a double.
        {9007199254740993, "N0", "9,007,199,254,740,993"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<int64_t>::max(), "0", "9223372036854775807"},
        {-42, "G", "-42"},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, Culture::English()), c.text) << c.value << " as " << c.format;
    }
    // A plain int must find an overload without a cast, and with no culture given the current one
    // applies.
    EXPECT_EQ(NumberFormat::Format(2500000, "N0"), "2,500,000");
}

TEST_F(NumberFormatTest, OtherFormatsGiveTheShortestRoundTrip) {
    struct TextCase {
        double value;
        const char* format;
        const char* text;
    };
    // Near misses such as "N0.0", "0." and "N123" are not treated as patterns. NaN and the
    // infinities are written as words even under a valid pattern, and negative zero is written
    // without its sign.
    const std::vector<TextCase> cases = {
        {0.1, "", "0.1"},
        {1.25, "G", "1.25"},
        {1.0 / 3.0, "#,##0", "0.3333333333333333"},
        {-0.0, "X", "0"},
        {100, "N0.0", "100"},
        {2.5, "0.", "2.5"},
        {2.5, "N123", "2.5"},
        {std::numeric_limits<double>::quiet_NaN(), "N0", "NaN"},
        {std::numeric_limits<double>::infinity(), "0.0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, Culture::English()), c.text) << "as " << c.format;
    }
    // The shortest text is found for the float itself; widened to double first, it would read
    // 1.100000023841858. The fixed pattern two lines below does show those stored digits.
    EXPECT_EQ(NumberFormat::Format(1.1f, "", Culture::English()), "1.1");
    EXPECT_EQ(NumberFormat::Format(-0.0f, "", Culture::English()), "0");
    EXPECT_EQ(NumberFormat::Format(1.1f, "0.000000000", Culture::English()), "1.100000024");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity(), "N0", Culture::English()), "Infinity");
}

}  // namespace
}  // namespace ic

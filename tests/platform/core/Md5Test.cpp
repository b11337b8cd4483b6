/*
 * Compares Md5::HexUpper with known digests as exact strings, so the letter case of the hex digits
 * counts too.
 */
#include "platform/core/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ic {
namespace {

TEST(Md5, MatchesTheRfc1321Suite) {
    struct Case {
        std::string input, digest;
    };
    // MD5 works in 64-byte blocks and appends at least 9 bytes. The 62-character input therefore
    // needs a second block for its padding, the 80-character one for its data.
    const std::vector<Case> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : cases) EXPECT_EQ(Md5::HexUpper(c.input), c.digest) << '"' << c.input << '"';
}

TEST(Md5, HashesTheUtf8BytesAndEmbeddedZeros) {
    // U+2192 is the three bytes E2 86 92.
    EXPECT_EQ(Md5::HexUpper("\u2192"), Md5::HexUpper("\xE2\x86\x92"));
    EXPECT_EQ(Md5::HexUpper("\u2192"), "0616FBE77335F9CE9120471A4E77EB61");
    // The explicit length matters: built from the literal alone, the view would stop at the zero
    // byte and be empty.
    EXPECT_EQ(Md5::HexUpper(std::string_view("\0", 1)), "93B885ADFE0DA089CDF634904FD59F71");
}

}  // namespace
}  // namespace ic

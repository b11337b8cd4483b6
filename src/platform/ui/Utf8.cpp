/*
 * Decodes UTF-8 one sequence at a time: the lead byte sets the length and the smallest value that
 * length may encode, then each continuation byte adds six bits. A sequence that fails a check
 * gives one replacement character and costs one byte.
 */
#include "platform/ui/Utf8.h"

#include <cstdint>

namespace ic::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(uint8_t b) { return (b & 0xC0) == 0x80; }
}  // namespace

// For the bytes E2 82 AC the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC, above
// the minimum of 0x800.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07u;
            minimum = 0x10000;
        }
        // Length stays 0 for a byte that cannot lead. A sequence cut short by the end of the text
        // fails here, before the loop could read beyond it.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto b = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if (!Continuation(b)) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(kReplacement);
            // Stepping over only the lead lets the next byte start afresh: C3 41 gives U+FFFD and
            // then the letter A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace ic::utf8

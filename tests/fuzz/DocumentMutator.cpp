/*
 * Damages a copy of a text by random edits run one after another, so a later edit works on what
 * the earlier ones left. Position, kind and size of an edit are drawn through Below from one
 * generator, so adding or reordering a draw changes the mutants of a given seed.
 */
#include "fuzz/DocumentMutator.h"

#include <iterator>

namespace ic::test {
namespace {

// Bits of JSON and of the scene format that turn one valid shape into another.
const char* const kTokens[] = {
    "{", "}", "[", "]", ",", ":", "\"", "null", "true", "false", "0", "-1", "0.5", "1e999", "-1e400",
    "2147483648", "9223372036854775808", "18446744073709551616", "\"id\"", "\"parent\"", "\"components\"",
    "\"fields\"", "\"type\"", "\"template\"", "\"path\"", "\"enabled\"", "\"layer\"", "\"euler\"",
    "\"AllFields\"", "\"Transform\"", "\"SceneObject\"", "{\"id\": 1}", "{\"id\": 2, \"type\": \"AllFields\"}",
    "{\"template\": \"Fuzz/Car\", \"path\": \"Body/Wheel\"}", "[0, 0, 0]", "[0, 0, 0, 1]", "\"\\u0000\"",
    "\"\\ud800\"", "\"é\"", "[[[[[[[[", "]]]]]]]]",
};

}  // namespace

// A bound of 0 gives 0, which avoids a remainder by zero.
size_t DocumentMutator::Below(size_t bound) { return bound == 0 ? 0 : random_() % bound; }

std::string DocumentMutator::Mutate(const std::string& document) {
    std::string out = document;
    const size_t edits = 1 + Below(3);
    for (size_t e = 0; e < edits; ++e) {
        // The end of the text is a valid position too: insert, erase and substr accept it but
        // throw past it.
        const size_t at = Below(out.size() + 1);
        switch (Below(5)) {
            case 0:
                if (at < out.size()) out[at] = static_cast<char>(out[at] ^ (1 << Below(8)));
                break;
            case 1:
                out.resize(at);
                break;
            case 2:
                out.insert(at, kTokens[Below(std::size(kTokens))]);
                break;
            case 3:
                out.erase(at, 1 + Below(16));
                break;
            default: {
                const std::string span = out.substr(at, 1 + Below(32));
                out.insert(Below(out.size() + 1), span);
                break;
            }
        }
    }
    return out;
}

}  // namespace ic::test

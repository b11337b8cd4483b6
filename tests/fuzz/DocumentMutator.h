#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace ic::test {

// Damages scene documents the way the fuzzer does, but reproducibly: the same
// seed gives the same mutants on every run.
class DocumentMutator {
public:
    explicit DocumentMutator(uint32_t seed) : random_(seed) {}

    // One to three edits: a bit flipped, the text cut short, a JSON token put
    // in, a span removed or a span repeated elsewhere.
    std::string Mutate(const std::string& document);

private:
    size_t Below(size_t bound);

    std::mt19937 random_;
};

}  // namespace ic::test

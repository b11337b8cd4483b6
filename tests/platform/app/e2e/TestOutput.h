#pragma once

#include <filesystem>
#include <string>

namespace ic::test {

// A file under build/<preset>/test-out/ that outlives the test, for people to look at.
std::filesystem::path KeptOutput(const std::string& name);

}  // namespace ic::test

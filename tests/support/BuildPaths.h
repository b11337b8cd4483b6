#pragma once

#include <filesystem>
#include <string>

namespace ic::test {

// The build's asset tree: $IC_ASSETS under ctest, else the one beside the test program.
std::filesystem::path BuiltAssets();
// A program built into the same folder as the running test program.
std::filesystem::path BuiltProgram(const std::string& name);

}  // namespace ic::test

/*
 * Builds a path in the test-out folder beside the built assets, creating the folder first.
 */
#include "TestOutput.h"

#include "support/BuildPaths.h"

namespace ic::test {

std::filesystem::path KeptOutput(const std::string& name) {
    const std::filesystem::path folder = BuiltAssets().parent_path() / "test-out";
    std::filesystem::create_directories(folder);
    return folder / name;
}

}  // namespace ic::test

/*
 * Finds test inputs through /proc/self/exe, so it needs Linux; with the program at out/bin/x, the
 * assets default to out/assets whatever the working directory.
 */
#include "support/BuildPaths.h"

#include <cstdlib>

namespace ic::test {
namespace {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

std::filesystem::path BuiltAssets() {
    const char* built = std::getenv("IC_ASSETS");
    return built ? std::filesystem::path(built) : ProgramFolder().parent_path() / "assets";
}

std::filesystem::path BuiltProgram(const std::string& name) { return ProgramFolder() / name; }

}  // namespace ic::test

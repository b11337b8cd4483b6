/*
 * Names each folder from the process id and a random number, so test programs running in parallel
 * do not share one; a failed removal is ignored, not thrown.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <random>
#include <unistd.h>

namespace ic::test {

TempDir::TempDir() {
    const char* root = std::getenv("IC_TEST_TMP");
    std::filesystem::path base = root ? root : std::filesystem::temp_directory_path();
    std::random_device device;
    path_ = base / ("t" + std::to_string(getpid()) + "_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ic::test

/*
 * Checks that the install identifier is kept in the data folder. Each call builds a new
 * LocalDevice, so an equal identifier has to come from what an earlier one left on disk, not from
 * memory.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/app/LocalDevice.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

TEST(LocalDevice, KeepsOneInstallIdentifierAcrossRuns) {
    TempDir data;
    const std::string first = LocalDevice(data.Path()).deviceIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(LocalDevice(data.Path()).deviceIdentifier(), first);

    // A damaged file gives a fresh identifier, kept from then on.
    std::ofstream(data.Path() / "install-id") << "not an id\n";
    const std::string fresh = LocalDevice(data.Path()).deviceIdentifier();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(LocalDevice(data.Path()).deviceIdentifier(), fresh);
    EXPECT_GT(LocalDevice(data.Path()).systemMemoryMB(), 0);
}

}  // namespace
}  // namespace ic::test

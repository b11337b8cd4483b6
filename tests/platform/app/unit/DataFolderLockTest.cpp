/*
 * Checks that a data folder has one holder at a time and that a refusal explains itself. Acquire
 * returns the lock, or nothing and a message in error; the lock lasts as long as the returned
 * object.
 */
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/DataFolder.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

// Each Acquire opens the file anew, so a second one conflicts even inside one process.
TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFirstOnesNumberUntilItLetsGo) {
    TempDir data;
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(data.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(DataFolderLock::Acquire(data.Path(), error));
    // Both attempts come from this process, so the holder's number is our own.
    EXPECT_NE(error.find("Another copy of the game (process " + std::to_string(getpid()) + ")"), std::string::npos)
        << error;
    EXPECT_NE(error.find(data.Path().string()), std::string::npos) << error;

    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(data.Path(), error)) << error;
    // The lock taken in the check above is already released, yet its file stays behind.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / DataFolderLock::kFileName));
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsNamed) {
    TempDir data;
    std::string error;
    // The missing folder is not created on the way.
    EXPECT_FALSE(DataFolderLock::Acquire(data.Path() / "missing", error));
    EXPECT_NE(error.find("Cannot use the data folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace ic::test

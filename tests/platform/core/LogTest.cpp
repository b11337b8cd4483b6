/*
 * Checks that a LogCapture in scope records messages with their level, so a lookup under another
 * level fails although the text matches.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace ic {

TEST(Log, CaptureSeesMessagesWithTheirLevel) {
    LogCapture capture;
    Log::Info("plain line");
    Log::Warning("Spawn point tidak ditemukan.");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Spawn point tidak ditemukan."));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "plain line"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

}  // namespace ic

#pragma once

#include <gtest/gtest.h>

#include "driving/GameInput.h"
#include "platform/input/Input.h"
#include "support/HeadlessGame.h"

namespace ic::test {

// The headless game; its engine starts the input hubs at rest.
class DrivingFixture : public ::testing::Test {
protected:
    HeadlessGame game_;
};

}  // namespace ic::test

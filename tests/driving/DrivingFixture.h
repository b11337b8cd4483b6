#pragma once

#include <gtest/gtest.h>

#include "driving/GameInput.h"
#include "platform/input/Input.h"
#include "support/HeadlessGame.h"

namespace ic::test {

// The headless game with the input hub, the wheel and the input feed at rest:
// they are static and would otherwise carry over from the test before.
class DrivingFixture : public ::testing::Test {
protected:
    DrivingFixture() { Rest(); }
    ~DrivingFixture() override { Rest(); }

    static void Rest() {
        GameInput::ResetAll();
        GameInput::wheelAngle = 0.0f;
        InputFeed::Reset();
    }

    HeadlessGame game_;
};

}  // namespace ic::test

/*
 * Counts how often an engine runs the registered resets, then checks that Time and NumberFormat
 * are back at their defaults for every engine. Each HubCase pairs an action that spoils a hub with
 * a test of its fresh state, and ExpectEnginesResetHubs takes the list.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Time.h"
#include "support/HubResetCheck.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

// A hub of this test's own, to see when an engine runs what was registered.
int resetsRun = 0;
// Registered during static initialization, so the reset is in place before the first test builds
// an engine.
const HubRegistry::Registrar kCounted{[] { ++resetsRun; }};

TEST(HubRegistry, AnEngineRunsEveryRegisteredResetOnceWhenItStartsAndOnceWhenItStops) {
    const TempDir assets;
    EngineOptions options;
    options.assetsDir = assets.Path();
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    // Other engines in the same test binary raise the counter too, so the checks compare against
    // its value at this point.
    const int before = resetsRun;
    {
        Engine engine(std::move(options));
        EXPECT_EQ(resetsRun, before + 1);
        engine.Frame();
        engine.Frame();
        EXPECT_EQ(resetsRun, before + 1) << "frames leave the hubs alone";
    }
    EXPECT_EQ(resetsRun, before + 2);
}

TEST(HubRegistry, TheClockAndTheNumberCultureStartEveryEngineAfresh) {
    const HubCase hubs[] = {
        {"Time", [] { Time::SetTimeScale(0.5f); },
         [] {
             return Time::timeScale() == 1.0f && Time::frameCount() == 0 && Time::time() == 0.0 &&
                    Time::unscaledTime() == 0.0 && Time::deltaTime() == 0.0f &&
                    Time::fixedDeltaTime() == Time::kFixedDeltaTime && !Time::inFixedTimeStep();
         }},
        {"NumberFormat", [] { NumberFormat::SetCulture(Culture::Indonesian()); },
         [] { return NumberFormat::CurrentCulture() == Culture::English(); }},
    };
    ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic::test

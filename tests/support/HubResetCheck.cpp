/*
 * Runs two engines one after the other and checks that each hub is back at its default at both
 * starts and after the first stop. The hubs are reached only through the HubCase callbacks, so
 * dirty has to change what atDefault reads.
 */
#include "support/HubResetCheck.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

std::unique_ptr<Engine> StartEngine(const TempDir& assets) {
    EngineOptions options;
    options.assetsDir = assets.Path();
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    return std::make_unique<Engine>(std::move(options));
}

}  // namespace

void ExpectEnginesResetHubs(std::span<const HubCase> hubs) {
    const TempDir assets;
    std::unique_ptr<Engine> engine = StartEngine(assets);
    for (const HubCase& hub : hubs) {
        EXPECT_TRUE(hub.atDefault()) << hub.name << " when the first engine started";
        hub.dirty();
        // Otherwise the checks below prove nothing.
        EXPECT_FALSE(hub.atDefault()) << hub.name << " did not move off its default";
    }
    engine->Frame();
    engine.reset();
    for (const HubCase& hub : hubs) {
        EXPECT_TRUE(hub.atDefault()) << hub.name << " after its engine stopped";
        // Dirtied with no engine alive, so the last check passes only if starting an engine resets
        // the hub too.
        hub.dirty();
    }
    engine = StartEngine(assets);
    for (const HubCase& hub : hubs) EXPECT_TRUE(hub.atDefault()) << hub.name << " when the next engine started";
}

}  // namespace ic::test

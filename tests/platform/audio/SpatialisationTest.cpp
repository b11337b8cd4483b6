/*
 * Compares distance gain, pan direction and Doppler shift with hand-computed results, using tables
 * for the regular cases. The functions are called without any audio system, since they depend on
 * their arguments alone. Degenerate settings and positions are covered too, because they must
 * still give usable numbers.
 */
#include "platform/audio/Spatialisation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace ic {
namespace {

TEST(Spatialisation, RollOffByDistance) {
    struct Case {
        AudioRolloff rolloff;
        float distance;
        float gain;
    };
    const AudioRolloff log = AudioRolloff::Logarithmic;
    const AudioRolloff linear = AudioRolloff::Linear;
    // minDistance 2, maxDistance 42
    for (const Case& c : {Case{log, 0, 1}, Case{log, 2, 1}, Case{log, 4, 0.5f}, Case{log, 20, 0.1f},
                          Case{log, 42, 2.0f / 42}, Case{log, 1000, 2.0f / 42}, Case{linear, 1, 1},
                          Case{linear, 22, 0.5f}, Case{linear, 42, 0}, Case{linear, 100, 0}}) {
        // Logarithmic gain is 2 / distance with the distance held between 2 and 42, so it never
        // reaches zero. Linear gain is (42 - distance) / 40, which gives 0.5 at 22.
        EXPECT_NEAR(Spatialisation::Attenuation(c.rolloff, 2, 42, c.distance), c.gain, 1e-5f)
            << static_cast<int>(c.rolloff) << " at " << c.distance;
    }
    // Settings a designer can type do not blow up.
    EXPECT_EQ(Spatialisation::Attenuation(linear, 5, 5, 6), 0.0f);
    // The maximum lies below the minimum here; a distance of 3 is still inside the minimum of 5
    // and plays in full.
    EXPECT_EQ(Spatialisation::Attenuation(log, 5, 1, 3), 1.0f);
    EXPECT_GT(Spatialisation::Attenuation(log, 0, 500, 1), 0.0f);
}

TEST(Spatialisation, BlendPansBetweenCentreAndTheTrueDirection) {
    const glm::vec3 right(1, 0, 0);
    EXPECT_EQ(Spatialisation::PanDirection(right * 7.0f, 0), glm::vec3(0, 0, 1));
    EXPECT_EQ(Spatialisation::PanDirection(right * 7.0f, 1), right);
    // Equal shares of right and ahead, brought back to length 1: x and z are both about 0.707. The
    // distance of 7 drops out.
    const glm::vec3 half = Spatialisation::PanDirection(right * 7.0f, 0.5f);
    EXPECT_NEAR(half.x, half.z, 1e-6f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
    // On top of the listener, or half-way round from behind: centred.
    EXPECT_EQ(Spatialisation::PanDirection(glm::vec3(0), 1), glm::vec3(0, 0, 1));
    // Ahead and behind in equal parts cancel to a zero vector, which has no direction to
    // normalise.
    EXPECT_EQ(Spatialisation::PanDirection({0, 0, -3}, 0.5f), glm::vec3(0, 0, 1));
}

TEST(Spatialisation, DopplerRaisesWhileClosingIn) {
    const float c = Spatialisation::kSpeedOfSound;
    struct Case {
        const char* what;
        glm::vec3 source;
        glm::vec3 listener;
        float level;
        float factor;
    };
    // Source at z = 100, listener at the origin.
    for (const Case& k : {Case{"still", {0, 0, 0}, {0, 0, 0}, 1, 1},
                          Case{"source approaching", {0, 0, -34.3f}, {0, 0, 0}, 1, c / (c - 34.3f)},
                          Case{"source receding", {0, 0, 34.3f}, {0, 0, 0}, 1, c / (c + 34.3f)},
                          Case{"listener approaching", {0, 0, 0}, {0, 0, 34.3f}, 1, (c + 34.3f) / c},
                          Case{"moving together", {0, 0, -20}, {0, 0, -20}, 1, (c - 20) / (c - 20)},
                          Case{"crossing", {30, 0, 0}, {0, 0, 0}, 1, 1},
                          Case{"half level", {0, 0, -34.3f}, {0, 0, 0}, 0.5f, c / (c - 17.15f)},
                          Case{"off", {0, 0, -34.3f}, {0, 0, 0}, 0, 1}}) {
        // Only velocity along the line between the two counts, so the crossing source gives 1. The
        // level scales the speeds before the division: half of 34.3 leaves c - 17.15.
        EXPECT_NEAR(Spatialisation::DopplerFactor({0, 0, 100}, k.source, {0, 0, 0}, k.listener, k.level), k.factor,
                    1e-4f)
            << k.what;
    }
    // A teleport read as a speed stays a finite shift.
    const float jump = Spatialisation::DopplerFactor({0, 0, 100}, {0, 0, -1e6f}, {0, 0, 0}, {0, 0, 0}, 1);
    // Faster than sound, c - v would turn negative, so the factor is held at 10.
    EXPECT_NEAR(jump, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace ic

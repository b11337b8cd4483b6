/*
 * Holds engine inputs steady, lets the model run and compares the mix it settles on with values
 * worked out by hand. The steady-state tests go through Settled, while the pedal tap and the
 * limiter step a model frame by frame because there the course over time matters. The expected
 * loudness, rev range and cut rate are written out here as numbers, so retuning the model means
 * changing them too.
 */
#include "platform/audio/EngineSoundModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ic {
namespace {

using Model = EngineSoundModel;

// Feeds the same inputs at 60 frames a second so that eased values come to rest; the default of
// one second makes 60 updates. Only the final state comes back, so nothing that happens on the way
// is seen.
Model Settled(EngineInputs inputs, float seconds = 1.0f) {
    Model model;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) model.Update(inputs, 1.0f / 60.0f);
    return model;
}

// Adds squared volumes, since power and not volume is what stays constant across an equal-power
// fade.
float BandPower(const Model& m, Model::Layer a, Model::Layer b) {
    return m.layers()[a].volume * m.layers()[a].volume + m.layers()[b].volume * m.layers()[b].volume;
}

TEST(EngineSoundModel, EveryAudibleLoopPlaysAtTheEnginesRevs) {
    const std::array<float, 4> references = Model().ReferenceRpms();
    // Maps each layer below Whine to its reference revs, the two loops of a band sharing one. It
    // relies on the order of the Layer enum.
    const int bandOf[Model::Whine] = {0, 1, 1, 2, 2, 3, 3};
    float lastPitch = 0;
    for (float rpm : {800.0f, 1200.0f, 2000.0f, 3000.0f, 4500.0f, 6000.0f}) {
        const Model m = Settled({.rpm = rpm, .gas = 0.5f, .gear = 1});
        float loudest = 0;
        float pitchOfLoudest = 0;
        for (int layer = 0; layer < Model::Whine; ++layer) {
            const Model::Mix& mix = m.layers()[static_cast<size_t>(layer)];
            if (mix.volume < 0.01f) continue;
            // Pitch is a playback rate, so a loop recorded at 3000 rpm would have to play at 1.5
            // to sound like 4500.
            EXPECT_NEAR(mix.pitch * references[static_cast<size_t>(bandOf[layer])], rpm, 1.0f) << rpm;
            if (mix.volume > loudest) {
                loudest = mix.volume;
                pitchOfLoudest = mix.pitch * references[static_cast<size_t>(bandOf[layer])];
            }
        }
        // Needs the rev list in rising order. It also fails if no layer was audible, because the
        // pitch then stays 0.
        EXPECT_GT(pitchOfLoudest, lastPitch) << rpm;
        lastPitch = pitchOfLoudest;
    }
}

TEST(EngineSoundModel, BandsCrossFadeAtEqualPower) {
    for (float rpm : {900.0f, 1700.0f, 2350.0f, 3300.0f, 5500.0f}) {
        const Model m = Settled({.rpm = rpm, .gas = 1, .gear = 2});
        const float total = m.layers()[Model::Idle].volume * m.layers()[Model::Idle].volume +
                            BandPower(m, Model::LowOn, Model::LowOff) + BandPower(m, Model::MidOn, Model::MidOff) +
                            BandPower(m, Model::HighOn, Model::HighOff);
        // Runs from 0 at 800 rpm to 1 at 7000. At 3300 it is 2500 / 6200 = 0.403, which makes the
        // expected loudness (0.7 + 0.121) * 0.9 = 0.739.
        const float revs = (rpm - 800) / (7000 - 800);
        const float loudness = 1.0f * (0.7f + 0.3f * revs) * 0.9f;  // at a standstill
        EXPECT_NEAR(std::sqrt(total), loudness, 0.02f) << rpm;
    }
}

TEST(EngineSoundModel, PassingFastIsALittleLouder) {
    const float still = Settled({.rpm = 3000, .gas = 1, .speed = 0, .gear = 3}).layers()[Model::MidOn].volume;
    const float fast = Settled({.rpm = 3000, .gas = 1, .speed = 50, .gear = 3}).layers()[Model::MidOn].volume;
    const float faster = Settled({.rpm = 3000, .gas = 1, .speed = 80, .gear = 3}).layers()[Model::MidOn].volume;
    // Revs, gas and gear are equal, so the ratio leaves just the speed factor, from 0.9 at rest to
    // 1 at a speed of 50, where it stops growing.
    EXPECT_NEAR(fast / still, 1.0f / 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(faster, fast);
}

TEST(EngineSoundModel, LoadFollowsThePedalAndDropsWhileShifting) {
    struct Case {
        const char* what;
        EngineInputs inputs;
        bool pulling;
    };
    for (const Case& c : {Case{"gas", {.rpm = 3000, .gas = 1, .gear = 2}, true},
                          Case{"coasting", {.rpm = 3000, .gas = 0, .gear = 2}, false},
                          Case{"shifting", {.rpm = 3000, .gas = 1, .gear = 2, .shifting = true}, false},
                          Case{"revving in neutral", {.rpm = 3000, .gas = 1, .gear = 0}, true}}) {
        const Model m = Settled(c.inputs);
        // Sums two bands so that the result does not hang on how 3000 rpm is shared between them.
        const float on = m.layers()[Model::LowOn].volume + m.layers()[Model::MidOn].volume;
        const float off = m.layers()[Model::LowOff].volume + m.layers()[Model::MidOff].volume;
        EXPECT_EQ(on > off, c.pulling) << c.what;
        EXPECT_NEAR(m.load(), c.pulling ? 1.0f : 0.0f, 0.01f) << c.what;
    }
    // Eased, not switched: a tap of the pedal does not reach full load.
    Model model;
    model.Update({.rpm = 3000, .gas = 1, .gear = 2}, 1.0f / 60.0f);
    EXPECT_GT(model.load(), 0.1f);
    EXPECT_LT(model.load(), 0.3f);
}

TEST(EngineSoundModel, TheLimiterCutsInBursts) {
    Model model;
    int cuts = 0;
    int changes = 0;
    bool was = false;
    for (int frame = 0; frame < 120; ++frame) {
        // One second in 120 frames: a cut cycle lasts 120 / 14 = 8.6 frames, fine enough to count
        // the switches.
        model.Update({.rpm = 7000, .gas = 1, .gear = 3}, 1.0f / 120.0f);
        if (model.limiting()) {
            ++cuts;
            // Exactly zero, so a cut bypasses the easing that a pedal change goes through.
            EXPECT_EQ(model.load(), 0.0f);
            EXPECT_LT(model.heardRpm(), 7000.0f);
        }
        if (model.limiting() != was) ++changes;
        was = model.limiting();
    }
    EXPECT_NEAR(cuts, 60, 4);  // half the time
    EXPECT_NEAR(changes, 28, 3);  // 14 cuts a second, on and off
    EXPECT_FALSE(Settled({.rpm = 6000, .gas = 1, .gear = 3}).limiting());
    EXPECT_FALSE(Settled({.rpm = 7000, .gas = 0, .gear = 3}).limiting());
}

TEST(EngineSoundModel, ReverseWhinesWithSpeed) {
    const Model slow = Settled({.rpm = 1500, .gas = 0.5f, .speed = -3, .gear = -1});
    const Model fast = Settled({.rpm = 2500, .gas = 0.5f, .speed = -6, .gear = -1});
    EXPECT_GT(slow.layers()[Model::Whine].volume, 0.0f);
    EXPECT_GT(fast.layers()[Model::Whine].volume, slow.layers()[Model::Whine].volume);
    // Speed doubles while the revs rise only from 1500 to 2500, so the whine must follow the
    // wheels and not the engine.
    EXPECT_FLOAT_EQ(fast.layers()[Model::Whine].pitch, 2 * slow.layers()[Model::Whine].pitch);
    EXPECT_EQ(Settled({.rpm = 2500, .gas = 0.5f, .speed = 6, .gear = 2}).layers()[Model::Whine].volume, 0.0f);
}

}  // namespace
}  // namespace ic

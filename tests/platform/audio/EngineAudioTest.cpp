/*
 * Listens to the synthesised engine sound and checks that it follows its inputs: the pitch goes
 * with the revs, the cabin setting dulls it, and disabling the component silences it. Each test
 * makes a car just in front of the listener, sets the revs through Listen and measures the samples
 * that come back.
 */
#include "platform/audio/EngineAudio.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "SignalMeasures.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Biquad.h"
#include "platform/core/SceneObject.h"

namespace ic {
namespace {

class EngineAudioPlayback : public test::AudioFixture {
protected:
    EngineAudio& MakeEngine(bool interior = false) {
        SceneObject* car = SceneObject::Create("Car");
        car->transform().SetPosition({0, 0, 2});
        auto* engine = car->AddComponent<EngineAudio>();
        engine->SetInterior(interior);
        return *engine;
    }
    // Holds the revs for a while, then listens.
    std::vector<float> Listen(EngineAudio& engine, float rpm, float gas = 1.0f) {
        engine.SetInputs(rpm, gas, 10, 2, false);
        // This first half second is thrown away so that the change of inputs has settled before
        // the measured half.
        Play(0.5f);
        return Play(0.5f).left;
    }
    // Turns per second times four cylinders, halved because each fires every second turn: 1200 rpm
    // gives 20 * 4 / 2 = 40 Hz.
    static float Firing(float rpm) { return rpm / 60.0f * 4 / 2; }
};

TEST_F(EngineAudioPlayback, ThePitchRisesWithTheRevs) {
    EngineAudio& engine = MakeEngine();
    ASSERT_NE(engine.source(), nullptr);
    EXPECT_EQ(engine.source()->layerCount(), EngineSoundModel::kLayerCount);
    for (float rpm : {1200.0f, 2600.0f, 4200.0f, 6200.0f}) {
        const std::vector<float> heard = Listen(engine, rpm);
        EXPECT_GT(test::Rms(heard), 0.02f) << rpm;
        // The rumble sits at the firing rate: four cylinders fire twice a turn.
        const float f = Firing(rpm);
        // The search band stays within an octave either side of the firing rate, so half or double
        // that rate cannot be picked. At 1200 rpm it runs from 28 to 56 Hz.
        EXPECT_NEAR(test::DominantHz(heard, kRate, 0.7f * f, 1.4f * f, 0.5f), f, 0.03f * f) << rpm;
    }
}

TEST_F(EngineAudioPlayback, TheCabinHearsLessOfTheTop) {
    // Brightness is the share of the level left above about 1500 Hz. Being a ratio, it does not
    // drop merely because the cabin is quieter.
    auto brightness = [](std::vector<float> heard) {
        const float all = test::Rms(heard);
        Biquad highs = Biquad::HighPass(1500, 0.7f, kRate);
        for (float& s : heard) s = highs.Process(s);
        return test::Rms(heard) / all;
    };
    EngineAudio& outside = MakeEngine(false);
    const float exterior = brightness(Listen(outside, 4000));
    outside.SetInterior(true);
    const float interior = brightness(Listen(outside, 4000));
    EXPECT_LT(interior, exterior * 0.5f);
}

TEST_F(EngineAudioPlayback, DisablingItSilencesTheEngine) {
    EngineAudio& engine = MakeEngine();
    EXPECT_GT(test::Rms(Listen(engine, 2000)), 0.02f);
    engine.SetEnabled(false);
    // Disabling takes the layers off the source at once; the sound is given a moment to fade
    // before silence is checked.
    EXPECT_EQ(engine.source()->layerCount(), 0);
    Play(0.05f);
    EXPECT_LT(test::Peak(Play(0.2f).left), 1e-4f);
    engine.SetEnabled(true);
    EXPECT_GT(test::Rms(Listen(engine, 2000)), 0.02f);
}

}  // namespace
}  // namespace ic

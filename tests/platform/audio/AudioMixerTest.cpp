/*
 * Checks the mixer as plain arithmetic, with no engine or sound output. Levels are set in decibels
 * through exposed parameter names, each tied to a group, and a group's gain is worked out from its
 * own level and those of its parents.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ic {
namespace {

// The gain is 10^(dB / 20), so -20 dB gives 0.1. At -80 the formula would give 0.0001, which this
// tolerance also accepts; the exact zero is checked through Gain further down.
TEST(AudioMixer, DecibelsBecomeGains) {
    struct Case {
        float db;
        float gain;
    };
    for (const Case& c : {Case{0, 1}, Case{-6, 0.501f}, Case{-20, 0.1f}, Case{6, 1.995f}, Case{-80, 0},
                          Case{-120, 0}}) {
        EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-3f) << c.db << " dB";
    }
}

TEST(AudioMixer, GameMixerExposesTheThreeVolumes) {
    auto mixer = AudioMixer::CreateGameMixer();
    for (const char* name : {"mainVolume", "fxVolume", "musicVolume"}) {
        // Starting from 99 proves that GetFloat wrote the 0. With an unknown name it must return
        // false and leave the variable as it was.
        float db = 99;
        EXPECT_TRUE(mixer->GetFloat(name, db)) << name;
        EXPECT_EQ(db, 0.0f) << name;
    }
    float untouched = 5;
    EXPECT_FALSE(mixer->GetFloat("voiceVolume", untouched));
    EXPECT_EQ(untouched, 5.0f);
    EXPECT_FALSE(mixer->SetFloat("voiceVolume", -10));
    ASSERT_NE(mixer->FindGroup("FX"), nullptr);
    EXPECT_EQ(mixer->FindGroup("FX")->parent, &mixer->master());
    EXPECT_EQ(mixer->FindGroup("Music")->parent, &mixer->master());
}

// Decibels add along the path while gains multiply: Horn under FX under the master is -20 - 6 - 6
// = -32 dB, or 0.0251. Music has only the master above it and stays at 0.501.
TEST(AudioMixer, GroupGainIsTheProductAlongItsPath) {
    auto mixer = AudioMixer::CreateGameMixer();
    ASSERT_NE(mixer->AddGroup("Horn", "FX"), nullptr);
    ASSERT_TRUE(mixer->Expose("hornVolume", "Horn"));
    const AudioMixer::Group& fx = *mixer->FindGroup("FX");
    const AudioMixer::Group& music = *mixer->FindGroup("Music");
    const AudioMixer::Group& horn = *mixer->FindGroup("Horn");

    mixer->SetFloat("mainVolume", -6);
    mixer->SetFloat("fxVolume", -6);
    mixer->SetFloat("hornVolume", -20);
    EXPECT_NEAR(mixer->Gain(mixer->master()), 0.501f, 1e-3f);
    EXPECT_NEAR(mixer->Gain(fx), 0.251f, 1e-3f);
    EXPECT_NEAR(mixer->Gain(horn), 0.0251f, 1e-4f);
    EXPECT_NEAR(mixer->Gain(music), 0.501f, 1e-3f);

    mixer->SetFloat("mainVolume", -80);
    EXPECT_EQ(mixer->Gain(horn), 0.0f);
    EXPECT_EQ(mixer->Gain(music), 0.0f);
}

TEST(AudioMixer, LevelsStayWithinTheirRange) {
    auto mixer = AudioMixer::CreateGameMixer();
    float db = 0;
    mixer->SetFloat("musicVolume", -200);
    mixer->GetFloat("musicVolume", db);
    EXPECT_EQ(db, AudioMixer::kSilentDb);
    mixer->SetFloat("musicVolume", 60);
    mixer->GetFloat("musicVolume", db);
    EXPECT_EQ(db, AudioMixer::kMaxDb);
    // NaN compares false with both limits, so an ordinary clamp would let it through; it has to
    // end up as silence.
    mixer->SetFloat("musicVolume", std::nanf(""));
    mixer->GetFloat("musicVolume", db);
    EXPECT_EQ(db, AudioMixer::kSilentDb);
}

// A new mixer already has its Master group, so that name is taken. Parents and exposed groups must
// exist, and a parameter name can be used once.
TEST(AudioMixer, RefusesClashingGroupsAndParameters) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.AddGroup("Master"), nullptr);
    EXPECT_EQ(mixer.AddGroup("Voice", "Nowhere"), nullptr);
    EXPECT_FALSE(mixer.Expose("level", "Nowhere"));
    EXPECT_TRUE(mixer.Expose("level", "Master"));
    EXPECT_FALSE(mixer.Expose("level", "Master"));
}

TEST(AudioMixer, DefaultIsTheGameMixer) {
    float db = 0;
    EXPECT_TRUE(AudioMixer::Default().GetFloat("mainVolume", db));
    EXPECT_EQ(&AudioMixer::Default(), &AudioMixer::Default());
}

}  // namespace
}  // namespace ic

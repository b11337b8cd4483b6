/*
 * Builds the named sound recipes and checks that they are audible, repeatable and within range,
 * and that the horn has its two tones. Clips are unpacked by Samples and judged with the signal
 * measures.
 */
#include "platform/audio/SoundRecipes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SignalMeasures.h"
#include "platform/audio/WavFile.h"

namespace ic {
namespace {

// Reads channel 0 only, which is the whole clip as long as recipes are mono.
std::vector<float> Samples(const AudioClip& clip) {
    std::vector<float> out(clip.frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = clip.Sample(i, 0);
    return out;
}

TEST(SoundRecipes, EveryRecipeMakesTheSameAudibleClipEachTime) {
    const std::vector<std::string> names = SoundRecipes::Names();
    ASSERT_EQ(names.size(), 11u);
    for (const std::string& name : names) {
        const auto clip = SoundRecipes::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1) << name;
        const std::vector<float> samples = Samples(*clip);
        EXPECT_GT(test::Rms(samples), 0.02f) << name;
        EXPECT_LE(test::Peak(samples), 0.95f) << name;
        // Makes the clip a second time and compares the encoded bytes, so unseeded randomness in a
        // recipe would show.
        EXPECT_EQ(WavFile::Encode(*clip), WavFile::Encode(*SoundRecipes::Make(name))) << name;
        // Nothing cut off in the middle of a sound: one-shots fade to silence.
        const bool loops = name == "Sounds/CrossingBell" || name == "Sounds/Music" || name == "Sounds/TrainEngine" ||
                           name == "Sounds/TrainBrake";
        // Loops run on into their own start and need no fade. A new looping recipe has to join the
        // list above.
        if (!loops) {
            EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
        }
    }
    EXPECT_EQ(SoundRecipes::Make("Sounds/Nothing"), nullptr);
}

TEST(SoundRecipes, TheHornSoundsAtItsTwoReeds) {
    const std::vector<float> horn = Samples(*SoundRecipes::Horn());
    const std::vector<float> held(horn.begin() + 4410, horn.begin() + 4410 * 5);
    const float reeds = test::ToneLevel(held, SoundRecipes::kSampleRate, 415) +
                        test::ToneLevel(held, SoundRecipes::kSampleRate, 498);
    // 455 Hz lies between the two reeds, so a broad smear of noise would raise it as well and fail
    // the ratio.
    EXPECT_GT(reeds, 4 * test::ToneLevel(held, SoundRecipes::kSampleRate, 455));
}

}  // namespace
}  // namespace ic

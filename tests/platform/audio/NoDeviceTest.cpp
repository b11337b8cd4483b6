#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/audio/AudioSource.h"

namespace ic {
namespace {

AudioSystemOptions Options(AudioOutput output, std::string device = "") {
    AudioSystemOptions options;
    options.output = output;
    options.device = std::move(device);
    return options;
}

// Without a sound device the game goes on silently: sources play, keep time
// and end as they would with one.
class NoDevice : public test::AudioFixture, public ::testing::WithParamInterface<AudioSystemOptions> {
protected:
    NoDevice() : AudioFixture(GetParam()) {}
};

TEST_P(NoDevice, RunsSilentWithOneInfoLine) {
    EXPECT_FALSE(audio_->hasDevice());
    EXPECT_EQ(log_.Entries().size(), 1u);
    EXPECT_EQ(log_.Count(LogLevel::Info), 1);
    EXPECT_TRUE(log_.ContainsText("the game runs silent"));
    EXPECT_TRUE(audio_->RenderLoopback(100).empty());

    AudioSource& source = MakeSource(Sine(441, 0.5f));
    source.Play();
    source.PlayOneShot(Sine(441, 0.25f));
    Step(18);  // the first frame starts them, each later one moves them on
    EXPECT_NEAR(source.time(), 17.0f / 60.0f, 1e-3f);
    EXPECT_EQ(source.voices().size(), 1u);  // the one-shot is over
    EXPECT_EQ(audio_->virtualVoices(), 1);
    Step(20);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log_.Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, NoDevice,
                         ::testing::Values(Options(AudioOutput::Device, "Intercity: no such sound device"),
                                           Options(AudioOutput::Silent)),
                         [](const auto& test) {
                             return test.param.output == AudioOutput::Silent ? "Silent" : "MissingDevice";
                         });

}  // namespace
}  // namespace ic

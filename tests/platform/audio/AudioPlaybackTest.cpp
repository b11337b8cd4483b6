/*
 * Plays computed sine waves through the audio system into memory and measures the samples:
 * loudness, peak, pitch from zero crossings, or the level of one tone. A test makes its sources,
 * changes a setting between calls to Play and compares what it hears. Play steps the engine as
 * well as rendering, so a source's time can be checked against the seconds asked for. After a
 * change, a short Play whose result is dropped lets the gain settle before the next measurement.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "SignalMeasures.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/HubResetCheck.h"

namespace ic {
namespace {

class AudioPlayback : public test::AudioFixture {};

TEST_F(AudioPlayback, OneShotsAndLoopsSoundAtTheClipsPitch) {
    struct Case {
        const char* what;
        bool oneShot;
        float clipSeconds;
        float listen;
    };
    // The one-shot is heard for half its length; the loop's 0.2 s clip has to come round three
    // times to fill 0.6 s. Both must therefore still be playing at the end.
    for (const Case& c : {Case{"one-shot", true, 1.0f, 0.5f}, Case{"loop", false, 0.2f, 0.6f}}) {
        AudioSource& source = MakeSource(Sine(441, c.clipSeconds));
        if (c.oneShot) {
            source.PlayOneShot(source.clip.get(), 1.0f);
        } else {
            source.loop = true;
            source.Play();
        }
        const Output out = Play(c.listen);
        EXPECT_GT(test::Rms(out.left), 0.1f) << c.what;
        EXPECT_NEAR(test::ZeroCrossingHz(out.left, kRate), 441.0f, 3.0f) << c.what;
        EXPECT_TRUE(source.isPlaying()) << c.what;
        Destroy(&source.sceneObject());
        // Gives the engine a frame to drop the object, so the next case is not measured with this
        // one still sounding.
        Step();
    }
}

TEST_F(AudioPlayback, PitchTwoDoublesTheFrequency) {
    AudioSource& source = MakeSource(Sine(300, 1));
    source.pitch = 2;
    source.Play();
    const Output out = Play(0.3f);
    EXPECT_NEAR(test::ZeroCrossingHz(out.left, kRate), 600.0f, 4.0f);
    // Twice as fast through the clip, too.
    EXPECT_NEAR(source.time(), 0.6f, 0.05f);
}

TEST_F(AudioPlayback, ListenerVolumeZeroSilencesEverything) {
    AudioSource& source = MakeSource(Sine(441, 1));
    source.loop = true;
    source.Play();
    // A second source with a one-shot, so that the volume is tried on both ways of playing.
    MakeSource(Sine(660, 1)).PlayOneShot(Sine(660, 1));
    Play(0.1f);
    AudioListener::SetVolume(0);
    Play(0.05f);  // the device eases gain changes in
    EXPECT_LT(test::Peak(Play(0.2f).left), 1e-4f);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::SetVolume(1);
    Play(0.05f);
    EXPECT_GT(test::Rms(Play(0.2f).left), 0.1f);
}

TEST_F(AudioPlayback, AOneShotEndsAndLeavesTheSource) {
    // No main clip: a one-shot brings its own.
    AudioSource& source = MakeSource(nullptr);
    source.PlayOneShot(Sine(441, 0.1f));
    EXPECT_TRUE(source.isPlaying());
    Play(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.voices().empty());
    EXPECT_EQ(audio_->realVoices(), 0);
}

TEST_F(AudioPlayback, OneShotsOverlapTheMainClip) {
    AudioSource& source = MakeSource(Sine(300, 1));
    source.Play();
    source.PlayOneShot(Sine(1000, 1), 0.5f);
    // Both clicks start in the same step and so in phase: two waves at half volume add up to one
    // at full volume, as loud as the music.
    source.PlayOneShot(Sine(1000, 1), 0.5f);  // a second click still sounds
    const Output out = Play(0.3f);
    EXPECT_EQ(audio_->realVoices(), 3);
    const float music = test::ToneLevel(out.left, kRate, 300);
    const float clicks = test::ToneLevel(out.left, kRate, 1000);
    EXPECT_GT(music, 0.1f);
    EXPECT_NEAR(clicks / music, 1.0f, 0.1f);  // two at half volume
    // Stop ends the one-shots as well as the main clip.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    Play(0.05f);
    EXPECT_LT(test::Peak(Play(0.1f).left), 1e-4f);
}

TEST_F(AudioPlayback, FartherIsQuieterAndLinearRollOffEndsAtMaxDistance) {
    // Measures one distance with a source of its own, then removes it, so that levels from
    // separate calls do not mix.
    auto level = [&](AudioRolloff rolloff, float distance) {
        AudioSource& source = MakeSource(Sine(441, 1), {0, 0, distance});
        source.spatialBlend = 1;
        source.rolloffMode = rolloff;
        source.minDistance = 1;
        source.maxDistance = 50;
        source.Play();
        const float rms = test::Rms(Play(0.2f).left);
        Destroy(&source.sceneObject());
        Step();
        return rms;
    };
    const float near = level(AudioRolloff::Logarithmic, 2);
    const float far = level(AudioRolloff::Logarithmic, 20);
    EXPECT_GT(near, 0.05f);
    // Logarithmic gain is minDistance / distance: 1/2 at 2 and 1/20 at 20, a ratio of 0.1. At 80
    // the distance counts as 50, so 1/50 against 1/2 gives 2/50.
    EXPECT_NEAR(far / near, 0.1f, 0.01f);
    // Logarithmic roll-off stops falling at maxDistance; linear is silent there.
    EXPECT_NEAR(level(AudioRolloff::Logarithmic, 80) / near, 2.0f / 50.0f, 0.005f);
    EXPECT_GT(level(AudioRolloff::Linear, 25), 0.05f);
    // Exactly zero, not just quiet: past maxDistance nothing may be left.
    EXPECT_EQ(level(AudioRolloff::Linear, 60), 0.0f);
}

TEST_F(AudioPlayback, ASoundOnTheRightIsLouderOnTheRight) {
    // The listener at the origin looks down +Z, with +X on its right.
    AudioSource& source = MakeSource(Sine(441, 1), {5, 0, 0});
    source.spatialBlend = 1;
    source.Play();
    const Output right = Play(0.2f);
    EXPECT_GT(test::Rms(right.right), 2 * test::Rms(right.left));

    source.spatialBlend = 0;  // 2D: both ears alike
    Play(0.05f);
    const Output centred = Play(0.2f);
    EXPECT_NEAR(test::Rms(centred.left), test::Rms(centred.right), 1e-3f);
}

TEST_F(AudioPlayback, MixerGroupsScaleTheirSources) {
    AudioSource& source = MakeSource(Sine(441, 1));
    source.outputGroup = "FX";
    source.loop = true;
    source.Play();
    const float full = test::Rms(Play(0.2f).left);
    mixer_->SetFloat("fxVolume", -6);
    Play(0.05f);
    // -6 dB is a gain of 10^(-6/20), about 0.5.
    EXPECT_NEAR(test::Rms(Play(0.2f).left) / full, 0.5f, 0.02f);
    mixer_->SetFloat("mainVolume", -80);
    Play(0.05f);
    // -80 dB taken literally would leave a gain of 0.0001 and a peak above zero, so the lowest
    // setting has to count as silence.
    EXPECT_EQ(test::Peak(Play(0.2f).left), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioPlayback, AnApproachingSoundIsHigher) {
    // The clip's 3 s outlast all the moves below, which take about 1.4 s together.
    AudioSource& source = MakeSource(Sine(441, 3), {0, 0, 40});
    source.spatialBlend = 1;
    source.minDistance = 1000;  // keep the level steady
    source.Play();
    Play(0.1f);
    // Moves the source towards the listener each frame; what is heard after the first few.
    auto approach = [&](float speed) {
        std::vector<float> heard;
        for (int frame = 0; frame < 25; ++frame) {
            // At 34.3 units a second this is about 0.57 a frame, towards the listener while the
            // speed is positive.
            source.transform().Translate({0, 0, -speed / 60.0f}, Space::World);
            const Output out = Play(1.0f / 60.0f);
            // Dropping the first 5 of 25 frames leaves a third of a second at a steady pitch.
            if (frame >= 5) heard.insert(heard.end(), out.left.begin(), out.left.end());
        }
        return test::ZeroCrossingHz(heard, kRate);
    };
    const float c = Spatialisation::kSpeedOfSound;
    // The Doppler rule for a moving source, f * c / (c - v): approaching raises the pitch, and the
    // negative speed below lowers it.
    EXPECT_NEAR(approach(34.3f), 441.0f * c / (c - 34.3f), 5.0f);
    EXPECT_NEAR(approach(-34.3f), 441.0f * c / (c + 34.3f), 5.0f);
    // A jump is not a speed: no chirp on the frame after it.
    source.transform().SetPosition({0, 0, -2000});
    // One frame holds only about 7 waves, too few for a fine measurement, hence the wide
    // tolerance.
    EXPECT_NEAR(test::ZeroCrossingHz(Play(1.0f / 60.0f).left, kRate), 441.0f, 30.0f);
    source.dopplerLevel = 0;
    EXPECT_NEAR(approach(34.3f), 441.0f, 3.0f);
}

TEST_F(AudioPlayback, TimeScaleZeroDoesNotStopSound) {
    AudioSource& source = MakeSource(Sine(441, 1));
    source.Play();
    Time::SetTimeScale(0);
    const Output out = Play(0.3f);
    // Put back before the checks, as the time scale is shared by the whole process.
    Time::SetTimeScale(1);
    EXPECT_GT(test::Rms(out.left), 0.1f);
    EXPECT_NEAR(source.time(), 0.3f, 0.05f);
}

TEST_F(AudioPlayback, PauseHoldsThePlaceAndSetTimeJumps) {
    AudioSource& source = MakeSource(Sine(441, 2));
    source.Play();
    Play(0.5f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Play(0.05f);
    // Read only after the pause has settled, so that from here on the time must not move at all.
    const float held = source.time();
    EXPECT_LT(test::Peak(Play(0.3f).left), 1e-4f);
    EXPECT_FLOAT_EQ(source.time(), held);
    source.UnPause();
    EXPECT_GT(test::Rms(Play(0.2f).left), 0.1f);
    EXPECT_NEAR(source.time(), held + 0.2f, 0.05f);

    // 0.1 s after the jump the clip is at 1.9 s; the next 0.2 s run past its end at 2 s, and the
    // source stops by itself.
    source.SetTime(1.8f);
    Play(0.1f);
    EXPECT_NEAR(source.time(), 1.9f, 0.05f);
    Play(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlayback, DisablingASourceSilencesIt) {
    AudioSource& source = MakeSource(Sine(441, 1));
    source.loop = true;
    source.Play();
    Play(0.1f);
    source.sceneObject().SetActive(false);
    Play(0.05f);
    EXPECT_LT(test::Peak(Play(0.1f).left), 1e-4f);
    EXPECT_FALSE(source.isPlaying());
    // MakeSource turned this off; without it, enabling the object would not start the sound.
    source.playOnAwake = true;
    source.sceneObject().SetActive(true);  // plays on being enabled again
    EXPECT_GT(test::Rms(Play(0.2f).left), 0.1f);
}

// Two channels for three sounds: the quietest waits, keeping time, and takes
// over a channel at its own place when a louder one stops.
class AudioVirtualVoices : public test::AudioFixture {
protected:
    AudioVirtualVoices() : AudioFixture(Loopback(2)) {}
};

TEST_F(AudioVirtualVoices, TheLoudestGetTheChannels) {
    AudioSource& loud = MakeSource(Sine(300, 2, 0.5f));
    AudioSource& middle = MakeSource(Sine(500, 2, 0.3f));
    AudioSource& quiet = MakeSource(Sine(800, 2, 0.1f));
    // Amplitude times volume decides the order: 0.5, 0.3 and 0.1 * 0.5 = 0.05.
    quiet.volume = 0.5f;
    for (AudioSource* s : {&loud, &middle, &quiet}) s->Play();
    Output out = Play(0.5f);
    EXPECT_EQ(audio_->realVoices(), 2);
    EXPECT_EQ(audio_->virtualVoices(), 1);
    // The waiting sound adds nothing to the output, yet its time runs on.
    EXPECT_LT(test::ToneLevel(out.left, kRate, 800), 1e-3f);
    EXPECT_TRUE(quiet.isPlaying());
    EXPECT_NEAR(quiet.time(), 0.5f, 0.05f);

    loud.Stop();
    Play(0.05f);
    out = Play(0.3f);
    EXPECT_GT(test::ToneLevel(out.left, kRate, 800), 0.01f);
    // 0.5 + 0.05 + 0.3 s: it joins where it would have been, not at its start.
    EXPECT_NEAR(quiet.time(), 0.85f, 0.05f);
    EXPECT_EQ(audio_->virtualVoices(), 0);
}

TEST(ListenerVolume, EveryEngineStartsAtFullVolume) {
    // The volume is static and would otherwise carry over from one engine to the next.
    const test::HubCase hubs[] = {
        {"AudioListener", [] { AudioListener::SetVolume(0.25f); }, [] { return AudioListener::volume() == 1.0f; }},
    };
    test::ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic

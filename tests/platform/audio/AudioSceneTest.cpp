/*
 * Checks that audio components work when they come from a scene document instead of being built in
 * code. The fixture writes a tone and a scene to the test's asset folder; loading the scene
 * creates the components, fills in their fields and finds clips by name. Tests then read the
 * fields back, listen to the result, copy an object, or ask for a clip that does not exist.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "SignalMeasures.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/EngineAudio.h"
#include "platform/audio/WavFile.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneQueries.h"

namespace ic {
namespace {

// Sounds as the authoring program leaves them: clips in the resource store,
// sources and engines in a scene document.
class AudioScene : public test::AudioFixture {
protected:
    // The files have to be in place before a test loads the scene. The clip's name is its path
    // below resources without the extension, so Tone.wav is found as Sounds/Tone. The radio stands
    // 3 away, inside its minDistance of 4, so roll-off does not weaken it.
    AudioScene() {
        std::filesystem::create_directories(assets_.Path() / "resources" / "Sounds");
        WavFile::Save(*Sine(441, 0.5f), assets_.Path() / "resources" / "Sounds" / "Tone.wav");
        WriteAsset("scenes/Menu.json", R"({"objects": [
          {"id": 1, "name": "Radio", "position": [0, 0, 3], "components": [{"type": "AudioSource", "fields": {
             "clip": {"name": "Sounds/Tone"}, "outputGroup": "Music", "loop": true, "volume": 0.5, "pitch": 2,
             "spatialBlend": 1, "dopplerLevel": 0, "minDistance": 4, "maxDistance": 40, "rolloffMode": 1}}]},
          {"id": 2, "name": "Car", "components": [{"type": "EngineAudio", "fields": {
             "interior": true, "cylinders": 6, "maxRpm": 6500, "seed": 3}}]}
        ]})");
    }
};

TEST_F(AudioScene, SourcesLoadTheirClipsByNameAndPlayOnAwake) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    auto* radio = FindObject("Radio")->GetComponent<AudioSource>();
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->clip.get(), nullptr);
    EXPECT_EQ(radio->clip.name(), "Sounds/Tone");
    EXPECT_EQ(radio->outputGroup, "Music");
    EXPECT_TRUE(radio->loop);
    EXPECT_FLOAT_EQ(radio->volume, 0.5f);
    EXPECT_FLOAT_EQ(radio->maxDistance, 40.0f);
    EXPECT_EQ(radio->rolloffMode, AudioRolloff::Linear);
    EXPECT_TRUE(radio->isPlaying());
    const Output out = Play(0.6f);
    // Pitch 2 turns the 441 Hz tone into 882 Hz and plays the 0.5 s clip in 0.25 s, so 0.6 s of
    // listening takes in more than two passes.
    EXPECT_NEAR(test::ZeroCrossingHz(out.left, kRate), 882.0f, 5.0f);
    EXPECT_TRUE(radio->isPlaying());  // still looping past the clip's end

    auto* engine = FindObject("Car")->GetComponent<EngineAudio>();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->interior);
    EXPECT_EQ(engine->cylinders, 6);
    ASSERT_NE(engine->source(), nullptr);
    EXPECT_EQ(engine->source()->layerCount(), EngineSoundModel::kLayerCount);
    // No warnings means that the scene's components and the clip were found without complaint.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(AudioScene, ACopyFindsItsClipAgain) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Menu"));
    SceneObject* copy = Instantiate(*FindObject("Radio"));
    auto* source = copy->GetComponent<AudioSource>();
    // The copy must end up with a loaded clip of its own, not just the name, and start playing as
    // the original did.
    ASSERT_NE(source->clip.get(), nullptr);
    EXPECT_EQ(source->clip.name(), "Sounds/Tone");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioScene, AMissingClipIsOneWarningAndSilence) {
    AudioSource& source = MakeSource(nullptr);
    source.clip = AudioClipAsset("Sounds/Gone");
    source.Play();
    // The second call must not log again: a clip that was not found is reported once, however
    // often it is played.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Audio clip not found: Sounds/Gone"));
}

}  // namespace
}  // namespace ic

/*
 * Calls SoundManager's static play functions and reads the outcome from the AudioSource that
 * NewPlayer puts on the same object. Each test makes its HeadlessGame before any object, and steps
 * no frame after playing, so the voices are still on the source when Count runs.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "support/HeadlessGame.h"
#include "ui/SoundManager.h"

namespace ic::test {
namespace {

std::shared_ptr<AudioClip> Beep(const char* name) {
    // 800 samples at 8000 a second last 0.1 s.
    return AudioClip::FromFloat(name, 8000, 1, std::vector<float>(800, 0.5f));
}

int Count(const AudioSource& source, AudioVoice::Kind kind) {
    int n = 0;
    for (const AudioVoice& v : source.voices()) n += v.kind == kind ? 1 : 0;
    return n;
}

struct Player {
    SceneObject* object;
    AudioSource* source;
    SoundManager* sounds;
};

Player NewPlayer() {
    SceneObject* o = SceneObject::Create("SoundManager");
    auto* source = o->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* sounds = o->AddComponent<SoundManager>();
    return {o, source, sounds};
}

TEST(SoundManager, ClicksOverlapTheMusicOnOneSource) {
    HeadlessGame game;
    Player p = NewPlayer();
    p.sounds->clickClip = Beep("click");
    p.sounds->musicClip = Beep("music");
    SoundManager::PlayMusic();
    SoundManager::playClick();
    SoundManager::playClick();
    EXPECT_TRUE(p.source->loop);
    EXPECT_EQ(p.source->clip.get()->name(), "music");
    EXPECT_EQ(Count(*p.source, AudioVoice::Kind::OneShot), 2);
    EXPECT_EQ(Count(*p.source, AudioVoice::Kind::Clip), 1);
}

TEST(SoundManager, MissingClipsAndAGoneManagerPlayNothing) {
    HeadlessGame game;
    Player p = NewPlayer();
    SoundManager::playEarnMoney();
    SoundManager::playLowMoney();
    SoundManager::PlayMusic();
    // The manager's clips were left unset, so the three calls above must add no voice and log
    // nothing.
    EXPECT_TRUE(p.source->voices().empty());
    EXPECT_EQ(game.Log().Count(LogLevel::Error) + game.Log().Count(LogLevel::Warning), 0);

    Player newest = NewPlayer();
    newest.sounds->clickClip = Beep("click");
    EXPECT_EQ(SoundManager::Instance.get(), newest.sounds);
    // The first player still exists, but the newest had taken over Instance; once it is destroyed
    // the reference reads empty and playClick has to cope with that.
    DestroyImmediate(newest.object);
    SoundManager::playClick();
    EXPECT_FALSE(SoundManager::Instance);
}

}  // namespace
}  // namespace ic::test

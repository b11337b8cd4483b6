#pragma once

#include "platform/audio/AudioClipAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace ic {

class AudioClip;
class AudioSource;

// Plays the interface sounds and the music loop. The most recently created one
// is the current player, so any component can call SoundManager::playClick().
class SoundManager : public Component, public Singleton<SoundManager> {
    IC_COMPONENT(SoundManager)
public:
    AudioClipAsset musicClip;
    AudioClipAsset clickClip;
    AudioClipAsset earnMoneyClip;
    AudioClipAsset lowMoneyClip;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    // Each does nothing while there is no current sound manager.
    static void playClick();
    static void playEarnMoney();
    static void playLowMoney();
    static void PlayMusic();

    void PlaySFX(const AudioClipAsset& clip);
    void StartMusicInternal();

private:
    Ref<AudioSource> audioSource;
};

}  // namespace ic

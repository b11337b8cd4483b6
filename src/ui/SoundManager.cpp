/*
 * Plays interface sounds and looping music through the AudioSource on its own object. The static
 * calls go to the current Instance, which Awake sets, and a missing clip or source means silence.
 */
#include "ui/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(SoundManager);

void SoundManager::Fields(FieldVisitor& f) {
    f("musicClip", musicClip);
    f("clickClip", clickClip);
    f("earnMoneyClip", earnMoneyClip);
    f("lowMoneyClip", lowMoneyClip);
}

void SoundManager::Awake() {
    TakeOverInstance();
    audioSource = GetComponent<AudioSource>();
}

void SoundManager::playClick() {
    if (Instance) Instance->PlaySFX(Instance->clickClip);
}

void SoundManager::playEarnMoney() {
    if (Instance) Instance->PlaySFX(Instance->earnMoneyClip);
}

void SoundManager::playLowMoney() {
    if (Instance) Instance->PlaySFX(Instance->lowMoneyClip);
}

void SoundManager::PlayMusic() {
    if (Instance) Instance->StartMusicInternal();
}

void SoundManager::PlaySFX(const AudioClipAsset& clip) {
    // The clip is passed as an argument, so audioSource->clip, which StartMusicInternal sets for
    // the music, is not reassigned.
    if (clip && audioSource) audioSource->PlayOneShot(clip.get());
}

void SoundManager::StartMusicInternal() {
    if (!musicClip || !audioSource) return;
    audioSource->clip = musicClip.get();
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace ic

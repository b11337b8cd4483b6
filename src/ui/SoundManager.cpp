/*
 * Sends interface sounds and music through one AudioSource. The static calls forward to the
 * instance that `current` holds, and Awake sets both that reference and the audio source.
 */
#include "ui/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(SoundManager);

// A Ref, so a manager whose scene was unloaded counts as none.
Ref<SoundManager> SoundManager::current;

void SoundManager::Fields(FieldVisitor& f) {
    f("musicClip", musicClip);
    f("clickClip", clickClip);
    f("earnMoneyClip", earnMoneyClip);
    f("lowMoneyClip", lowMoneyClip);
}

void SoundManager::Awake() {
    // Overwrites any earlier manager without a check, so the last Awake wins.
    current = this;
    audioSource = GetComponent<AudioSource>();
}

void SoundManager::playClick() {
    if (current) current->PlaySFX(current->clickClip);
}

void SoundManager::playEarnMoney() {
    if (current) current->PlaySFX(current->earnMoneyClip);
}

void SoundManager::playLowMoney() {
    if (current) current->PlaySFX(current->lowMoneyClip);
}

void SoundManager::PlayMusic() {
    if (current) current->StartMusicInternal();
}

void SoundManager::PlaySFX(const AudioClipAsset& clip) {
    // An unset clip or a missing AudioSource makes the call silent.
    if (clip && audioSource) audioSource->PlayOneShot(clip.get());
}

void SoundManager::StartMusicInternal() {
    if (!musicClip || !audioSource) return;
    // Clip and loop flag are set before Play so that playback starts with both in place.
    audioSource->clip = musicClip.get();
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace ic

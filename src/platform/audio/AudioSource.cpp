/*
 * Keeps the list of voices one source is playing; the audio system reads that list each frame and
 * does the sounding. Play, PlayOneShot and AddLayer append voices, while the stopping calls just
 * erase them, leaving the system to notice that a channel's voice is gone and free it. The three
 * kinds share one list, so each operation filters by kind. Voices are referred to by id over time,
 * because their addresses change as the list grows and shrinks.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(AudioSource);

void AudioSource::Fields(FieldVisitor& f) {
    f("clip", clip);
    f("outputGroup", outputGroup);
    f("mute", mute);
    f("playOnAwake", playOnAwake);
    f("loop", loop);
    f("volume", volume);
    f("pitch", pitch);
    f("spatialBlend", spatialBlend);
    f("dopplerLevel", dopplerLevel);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
    f("rolloffMode", rolloffMode);
}

void AudioSource::OnEnable() {
    // OnDisable leaves enlisted_ alone; the system clears it when it drops the source during
    // Render. A source switched off and on between two renders is therefore still listed and must
    // not be added twice.
    if (!enlisted_) {
        if (AudioSystem* system = FindSystem<AudioSystem>()) {
            system->Enlist(*this);
            enlisted_ = true;
        }
    }
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    voices_.clear();
    layers_.clear();
    // Forgetting the last position keeps a move made while disabled from being heard as Doppler
    // shift.
    hasLastPosition_ = false;
    velocity_ = glm::vec3(0);
}

// The reference holds only until voices_ next changes. Ids start at 1 because the audio system
// reads 0 as a channel without a voice.
AudioVoice& AudioSource::NewVoice(AudioVoice::Kind kind, std::shared_ptr<AudioClip> voiceClip) {
    AudioVoice& voice = voices_.emplace_back();
    voice.id = nextVoiceId_++;
    voice.kind = kind;
    voice.clip = std::move(voiceClip);
    return voice;
}

AudioVoice* AudioSource::FindVoice(uint32_t id) {
    for (AudioVoice& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

AudioVoice* AudioSource::MainVoice() {
    for (AudioVoice& v : voices_) {
        if (v.kind == AudioVoice::Kind::Clip) return &v;
    }
    return nullptr;
}

const AudioVoice* AudioSource::MainVoice() const {
    for (const AudioVoice& v : voices_) {
        if (v.kind == AudioVoice::Kind::Clip) return &v;
    }
    return nullptr;
}

void AudioSource::Play() {
    const std::shared_ptr<AudioClip>& main = clip.get();
    if (!main || !isActiveAndEnabled()) return;
    // Erasing the old main voice first keeps at most one of kind Clip, which MainVoice relies on.
    std::erase_if(voices_, [](const AudioVoice& v) { return v.kind == AudioVoice::Kind::Clip; });
    NewVoice(AudioVoice::Kind::Clip, main);
}

void AudioSource::Stop() {
    std::erase_if(voices_, [](const AudioVoice& v) { return v.kind != AudioVoice::Kind::Layer; });
}

void AudioSource::Pause() {
    for (AudioVoice& v : voices_) {
        if (v.kind != AudioVoice::Kind::Layer) v.paused = true;
    }
}

void AudioSource::UnPause() {
    for (AudioVoice& v : voices_) v.paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    const auto isOneShot = [](const AudioVoice& v) { return v.kind == AudioVoice::Kind::OneShot; };
    if (std::count_if(voices_.begin(), voices_.end(), isOneShot) >= kMaxOneShots) {
        // Voices are appended and erased without reordering, so the first one-shot found is the
        // oldest: the 17th pushes out the first.
        voices_.erase(std::find_if(voices_.begin(), voices_.end(), isOneShot));
    }
    NewVoice(AudioVoice::Kind::OneShot, oneShot).volume = volumeScale;
}

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const AudioVoice& v) {
        return v.kind != AudioVoice::Kind::Layer && !v.paused && !v.ended;
    });
}

float AudioSource::time() const {
    const AudioVoice* main = MainVoice();
    if (!main) return 0.0f;
    // Frame 22050 of a clip at 44100 Hz gives 0.5 seconds.
    return static_cast<float>(main->frame / main->clip->sampleRate());
}

void AudioSource::SetTime(float seconds) {
    AudioVoice* main = MainVoice();
    if (!main) return;
    const double last = static_cast<double>(main->clip->frames());
    main->frame = std::clamp(static_cast<double>(seconds) * main->clip->sampleRate(), 0.0, last);
    // Without this flag the next ReadBack would overwrite the new frame with the device's
    // position, and Assign would not restart the channel there.
    main->seek = true;
}

int AudioSource::AddLayer(std::shared_ptr<AudioClip> layerClip, float layerVolume, float layerPitch) {
    if (!layerClip) return -1;
    AudioVoice& voice = NewVoice(AudioVoice::Kind::Layer, std::move(layerClip));
    voice.volume = layerVolume;
    voice.pitch = layerPitch;
    layers_.push_back(voice.id);
    return static_cast<int>(layers_.size()) - 1;
}

void AudioSource::SetLayer(int layer, float layerVolume, float layerPitch) {
    if (layer < 0 || layer >= layerCount()) return;
    // The layer index is translated to a voice id, so other voices coming and going do not shift
    // layer numbers.
    if (AudioVoice* voice = FindVoice(layers_[static_cast<size_t>(layer)])) {
        voice->volume = layerVolume;
        voice->pitch = layerPitch;
    }
}

void AudioSource::ClearLayers() {
    std::erase_if(voices_, [](const AudioVoice& v) { return v.kind == AudioVoice::Kind::Layer; });
    layers_.clear();
}

// Called by the audio system once Assign is done, as the frame's Heard entries point into voices_.
void AudioSource::RemoveEnded() {
    std::erase_if(voices_, [](const AudioVoice& v) { return v.ended; });
}

}  // namespace ic

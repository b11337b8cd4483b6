#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/Spatialisation.h"
#include "platform/core/Component.h"

namespace ic {

// Plays clips from its object's place: one main clip (Play, Stop, Pause),
// any number of one-shots over it, and looping layers that an engine sound
// cross-fades. Plays into a group of the mixer. A source only sounds while it
// is enabled; disabling it stops everything on it.
class AudioSource : public Component {
    IC_COMPONENT(AudioSource)
public:
    static constexpr int kMaxOneShots = 16;

    AudioClipAsset clip;
    std::string outputGroup;  // a group of the mixer ("FX"); empty or unknown plays into Master
    bool mute = false;
    bool playOnAwake = true;  // plays the clip whenever the source becomes enabled
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;  // 0 heard the same everywhere, 1 fully placed in the world
    float dopplerLevel = 1.0f;  // 0 turns the Doppler shift off
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // From the start, replacing what the main clip was doing. Nothing without a clip
    // or while the source is disabled.
    void Play();
    // The main clip and the one-shots; layers keep going.
    void Stop();
    void Pause();
    void UnPause();
    // Overlaps whatever else plays here, at volume × volumeScale. The oldest
    // one-shot gives way past kMaxOneShots.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // The main clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    // Seconds into the main clip; 0 when it is not playing.
    float time() const;
    void SetTime(float seconds);

    // Looping voices sharing this source's place, group and settings, each with
    // its own volume and pitch on top of the source's. They sound while the
    // source is enabled, whatever Play and Stop do.
    int AddLayer(std::shared_ptr<AudioClip> layerClip, float layerVolume = 0.0f, float layerPitch = 1.0f);
    void SetLayer(int layer, float layerVolume, float layerPitch);
    void ClearLayers();
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // What the audio system last worked out, for the debug panel and tests.
    const std::vector<AudioVoice>& voices() const { return voices_; }

private:
    friend class AudioSystem;

    AudioVoice& NewVoice(AudioVoice::Kind kind, std::shared_ptr<AudioClip> voiceClip);
    AudioVoice* FindVoice(uint32_t id);
    AudioVoice* MainVoice();
    const AudioVoice* MainVoice() const;
    void RemoveEnded();

    std::vector<AudioVoice> voices_;
    std::vector<uint32_t> layers_;  // voice ids, by layer index
    uint32_t nextVoiceId_ = 1;
    bool enlisted_ = false;
    // Motion, for the Doppler shift.
    glm::vec3 lastPosition_{0, 0, 0};
    glm::vec3 velocity_{0, 0, 0};
    bool hasLastPosition_ = false;
};

}  // namespace ic

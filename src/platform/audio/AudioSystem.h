#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace ic {

class AlBuffers;
class AlChannels;
class AlDevice;
class AudioListener;
class AudioMixer;
class AudioSource;
struct AudioVoice;

enum class AudioOutput {
    Device,    // the sound card; silent when there is none
    Loopback,  // renders into memory on request (tests)
    Silent,    // no device at all (headless runs)
};

struct AudioSystemOptions {
    AudioOutput output = AudioOutput::Device;
    std::string device;        // a device name; empty opens the default one
    int loopbackRate = 44100;  // Hz
    int channels = 32;         // device voices; quieter sounds beyond them play on silently
    AudioMixer* mixer = nullptr;  // AudioMixer::Default() when none
};

// Plays every enabled AudioSource through OpenAL, once a frame after the
// components have moved things: each voice's gain (volume, mixer group,
// distance), pitch (with Doppler) and direction from the listener are worked
// out here, and the loudest voices get the device's channels. The others are
// virtual: they keep time without a channel and take one over, at the right
// place, when they become loud enough. Without a device every voice is virtual,
// so the game runs the same, silently. Audio runs on unscaled time: a time
// scale of 0 does not stop it (pausing turns the listener volume down instead).
// Sources and listeners sign up when they are enabled, so the system is added
// before the first scene loads.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioSystemOptions options = {});
    ~AudioSystem() override;


    void Render() override;

    bool hasDevice() const { return device_ != nullptr; }
    AudioMixer& mixer() const { return *mixer_; }
    // Loopback only: the next `frames` stereo frames, interleaved floats, as
    // the speakers would get them. Empty for any other output.
    std::vector<float> RenderLoopback(int frames);
    // The output rate (Hz); 0 without a device.
    int sampleRate() const;
    int realVoices() const { return realVoices_; }
    int virtualVoices() const { return virtualVoices_; }

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Channel {
        Ref<AudioSource> source;
        uint32_t voice = 0;
    };
    struct Ears {
        glm::vec3 position{0, 0, 0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 velocity{0, 0, 0};
    };
    struct Heard {
        AudioSource* source;
        AudioVoice* voice;
        float gain;
        float pitch;
        glm::vec3 direction;  // device listener space
        bool loop;
        bool real;  // gets a device channel this frame
    };

    void Enlist(AudioSource& source);
    void Enlist(AudioListener& listener);
    void UpdateEars(float dt);
    void ReadBack();
    void Advance(AudioSource& source, AudioVoice& voice, float dt, float pitch) const;
    Heard Hear(AudioSource& source, AudioVoice& voice, float dt);
    void Assign(std::vector<Heard>& heard);
    void Free(int channel);

    std::unique_ptr<AlDevice> device_;
    std::unique_ptr<AlBuffers> buffers_;
    std::unique_ptr<AlChannels> channels_;
    std::vector<Channel> owners_;
    AudioMixer* mixer_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    Ref<AudioListener> lastListener_;
    Ears ears_;
    int realVoices_ = 0;
    int virtualVoices_ = 0;
};

}  // namespace ic

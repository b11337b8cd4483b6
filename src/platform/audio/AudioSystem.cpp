/*
 * Turns the voices of all enlisted sources into sound on a limited number of device channels. Each
 * Render places the ears, drops dead or disabled sources, reads positions back from the device,
 * works out gain, pitch and direction for each voice, then gives the channels to the loudest. A
 * voice without a channel is virtual: its position advances by the clock, so it can later resume
 * at the right place. With no device there are no channels, and voices still advance and end on
 * time. owners_ records which voice holds each channel.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Spatialisation.h"
#include "platform/audio/al/AlBuffers.h"
#include "platform/audio/al/AlChannels.h"
#include "platform/audio/al/AlDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace ic {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;

// Faster than sound is a jump (a spawn, a respawn), not motion to be heard.
glm::vec3 Velocity(glm::vec3 from, glm::vec3 to, float dt) {
    if (dt <= 0) return glm::vec3(0);
    const glm::vec3 v = (to - from) / dt;
    return glm::length(v) > Spatialisation::kSpeedOfSound ? glm::vec3(0) : v;
}

}  // namespace

AudioSystem::AudioSystem(AudioSystemOptions options)
    : mixer_(options.mixer ? options.mixer : &AudioMixer::Default()) {
    switch (options.output) {
        case AudioOutput::Device:
            device_ = AlDevice::Open(options.device);
            if (device_) {
                Log::Info("Sound device: " + device_->name());
            } else {
                Log::Info("No sound device: the game runs silent");
            }
            break;
        case AudioOutput::Loopback:
            device_ = AlDevice::OpenLoopback(options.loopbackRate);
            if (!device_) Log::Warning("No loopback sound device: the game runs silent");
            break;
        case AudioOutput::Silent:
            Log::Info("Sound is off: the game runs silent");
            break;
    }
    if (device_) {
        buffers_ = std::make_unique<AlBuffers>(device_->floatBuffers());
        // The device's mono source count caps the wish when it is known: 64 wanted with 32
        // available gives 32. A negative wish ends up as 0 channels.
        const int budget = device_->monoSources() > 0 ? std::min(options.channels, device_->monoSources())
                                                      : options.channels;
        channels_ = std::make_unique<AlChannels>(std::max(budget, 0));
        // Sized by what AlChannels reports rather than by the budget, since channel numbers index
        // this list.
        owners_.resize(static_cast<size_t>(channels_->size()));
    }
}

AudioSystem::~AudioSystem() {
    // Channels before buffers before the device: each needs the next one alive.
    channels_.reset();
    buffers_.reset();
    device_.reset();
}

// Does not look for duplicates; AudioSource::enlisted_ prevents them.
void AudioSystem::Enlist(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::Enlist(AudioListener& listener) {
    // Removing an earlier entry first moves a re-enabled listener to the back, the place
    // UpdateEars picks from.
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return l.get() == &listener; });
    listeners_.emplace_back(&listener);
}

int AudioSystem::sampleRate() const { return device_ ? device_->sampleRate() : 0; }

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    if (!device_ || !device_->loopback() || frames <= 0) return {};
    // Two floats for each frame, so 512 frames need 1024.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    device_->Render(out.data(), frames);
    return out;
}

void AudioSystem::Render() {
    // Unscaled, because virtual voices must keep pace with the device, which does not follow the
    // game's time scale.
    const float dt = Time::unscaledDeltaTime();
    UpdateEars(dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        if (source->isActiveAndEnabled()) return false;
        // Cleared so that the source's next OnEnable enlists it again.
        source->enlisted_ = false;
        return true;
    });
    if (device_) ReadBack();

    // The entries hold raw pointers to voices, so no source's voice list may change until Assign
    // has finished; ended voices are removed only after that.
    std::vector<Heard> heard;
    for (const Ref<AudioSource>& ref : sources_) {
        AudioSource& source = *ref;
        const glm::vec3 position = source.transform().position();
        source.velocity_ = source.hasLastPosition_ ? Velocity(source.lastPosition_, position, dt) : glm::vec3(0);
        source.lastPosition_ = position;
        source.hasLastPosition_ = true;
        for (AudioVoice& voice : source.voices_) {
            if (!voice.ended) heard.push_back(Hear(source, voice, dt));
        }
    }
    Assign(heard);
    for (const Ref<AudioSource>& ref : sources_) ref->RemoveEnded();
    if (device_) {
        device_->SetListenerGain(AudioListener::volume());
        buffers_->Sweep();
    }
}

void AudioSystem::UpdateEars(float dt) {
    std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l || !l->isActiveAndEnabled(); });
    AudioListener* listener = listeners_.empty() ? nullptr : listeners_.back().get();
    if (!listener) {
        ears_ = Ears{};
        lastListener_ = nullptr;
        return;
    }
    const glm::vec3 position = listener->transform().position();
    // A velocity is taken only between two positions of the same listener. Switching to another
    // one would otherwise count the distance between them as motion.
    const bool same = lastListener_.get() == listener;
    ears_.velocity = same ? Velocity(ears_.position, position, dt) : glm::vec3(0);
    ears_.position = position;
    ears_.rotation = listener->transform().rotation();
    lastListener_ = listener;
}

void AudioSystem::ReadBack() {
    for (size_t i = 0; i < owners_.size(); ++i) {
        Channel& owner = owners_[i];
        if (!owner.voice) continue;
        const int channel = static_cast<int>(i);
        AudioSource* source = owner.source.get();
        AudioVoice* voice = source ? source->FindVoice(owner.voice) : nullptr;
        // The voice is gone when its source was destroyed or disabled, or when it was stopped or
        // replaced; this is where its channel comes free.
        if (!voice || voice->channel != channel) {
            Free(channel);
            continue;
        }
        // After SetTime the voice's own frame is the newer one. Skipping here also keeps a voice
        // whose channel has already run out from being ended before it restarts.
        if (voice->seek) continue;
        const AlChannels::State state = channels_->Query(channel);
        if (state.stopped) {
            voice->ended = true;
            voice->channel = -1;
            Free(channel);
            continue;
        }
        voice->frame = state.frame;
    }
}

// Moves a virtual voice on by dt × sample rate × pitch: 0.02 s at 44100 Hz and pitch 1.5 is 1323
// frames. Past the end a looping voice wraps, so frame 2300 of a 1000-frame clip becomes 300, and
// any other voice ends.
void AudioSystem::Advance(AudioSource& source, AudioVoice& voice, float dt, float pitch) const {
    const double frames = static_cast<double>(voice.clip->frames());
    voice.frame += static_cast<double>(dt) * voice.clip->sampleRate() * static_cast<double>(pitch);
    if (voice.frame < frames) return;
    const bool loop = voice.kind == AudioVoice::Kind::Layer || (voice.kind == AudioVoice::Kind::Clip && source.loop);
    if (loop) {
        voice.frame = std::fmod(voice.frame, frames);
    } else {
        voice.ended = true;
    }
}

AudioSystem::Heard AudioSystem::Hear(AudioSource& source, AudioVoice& voice, float dt) {
    const AudioMixer::Group* group = source.outputGroup.empty() ? nullptr : mixer_->FindGroup(source.outputGroup);
    float gain = source.mute ? 0.0f : source.volume * voice.volume * mixer_->Gain(group ? *group : mixer_->master());

    const glm::vec3 position = source.transform().position();
    const glm::vec3 offset = position - ears_.position;
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    const float attenuation = Spatialisation::Attenuation(source.rolloffMode, source.minDistance, source.maxDistance,
                                                          glm::length(offset));
    // Blends between no attenuation and the full amount: attenuation 0.2 at blend 0.5 gives a
    // factor of 0.6. The Doppler factor below is blended the same way.
    gain *= 1.0f + (attenuation - 1.0f) * blend;
    // The inverse rotation brings the offset into the listener's own axes, so turning the head
    // moves the sound.
    const glm::vec3 pan = Spatialisation::PanDirection(glm::inverse(ears_.rotation) * offset, blend);
    const float doppler =
        Spatialisation::DopplerFactor(position, source.velocity_, ears_.position, ears_.velocity, source.dopplerLevel);
    const float pitch = std::clamp(source.pitch * voice.pitch * (1.0f + (doppler - 1.0f) * blend), kMinPitch, kMaxPitch);

    // started is still false the first time a voice is heard, so a new one begins at its first
    // frame instead of one time step in.
    if (voice.channel < 0 && voice.started && !voice.paused) Advance(source, voice, dt, pitch);
    voice.started = true;
    // The same test as in Advance, and the two must agree, or a voice would loop on a channel but
    // end while virtual.
    const bool loop = voice.kind == AudioVoice::Kind::Layer || (voice.kind == AudioVoice::Kind::Clip && source.loop);
    // The device's listener looks down -Z.
    return {&source, &voice, std::max(gain, 0.0f), pitch, glm::vec3(pan.x, pan.y, -pan.z), loop, false};
}

// Marks the loudest voices as real up to the budget, then matches channels to that choice. Paused
// and zero-gain voices never qualify, so they give up their channel but keep their frame.
void AudioSystem::Assign(std::vector<Heard>& heard) {
    std::vector<Heard*> audible;
    for (Heard& h : heard) {
        if (!h.voice->ended && !h.voice->paused && h.gain > 0) audible.push_back(&h);
    }
    const size_t budget = channels_ ? static_cast<size_t>(channels_->size()) : 0;
    if (audible.size() > budget) {
        // A voice keeps its channel until another is clearly louder, so two
        // close ones do not swap back and forth every frame.
        auto rank = [](const Heard* h) { return h->voice->channel >= 0 ? h->gain * 1.25f : h->gain; };
        std::stable_sort(audible.begin(), audible.end(),
                         [&](const Heard* a, const Heard* b) { return rank(a) > rank(b); });
    }
    for (size_t i = 0; i < audible.size() && i < budget; ++i) audible[i]->real = true;

    // All losing voices release their channels before any winner acquires one; in a single pass a
    // winner could come up while every channel was still taken.
    for (Heard& h : heard) {
        if (h.voice->channel >= 0 && !h.real) {
            Free(h.voice->channel);
            h.voice->channel = -1;
        }
    }
    realVoices_ = 0;
    virtualVoices_ = 0;
    for (Heard& h : heard) {
        AudioVoice& voice = *h.voice;
        if (voice.ended) continue;
        if (h.real) {
            const bool fresh = voice.channel < 0;
            if (fresh) voice.channel = channels_->Acquire();
            // No channel could be had, so the voice counts as virtual and tries again next frame
            // from wherever it has advanced to.
            if (voice.channel < 0) {
                ++virtualVoices_;
                voice.seek = false;
                continue;
            }
            // Stored as a source reference and a voice id, since a pointer to the voice would not
            // outlast changes to the source's list.
            if (fresh) owners_[static_cast<size_t>(voice.channel)] = {Ref<AudioSource>(h.source), voice.id};
            channels_->Set(voice.channel, h.gain, h.pitch, h.direction, h.loop);
            // A voice already playing only has its settings updated by Set; starting it again
            // would make it jump back to a frame read earlier.
            if (fresh || voice.seek) {
                const ALuint buffer = buffers_->Get(voice.clip);
                channels_->Start(voice.channel, buffer, static_cast<int>(voice.frame));
            }
            ++realVoices_;
        } else {
            ++virtualVoices_;
        }
        voice.seek = false;
    }
}

// Clears the channel's side only. A voice that lives on must have its own channel reset to -1 by
// the caller.
void AudioSystem::Free(int channel) {
    channels_->Release(channel);
    owners_[static_cast<size_t>(channel)] = Channel{};
}

}  // namespace ic

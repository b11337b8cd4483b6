/*
 * Keeps a fixed set of OpenAL sources and lends them out by index. A caller takes an index from
 * Acquire, shapes and plays it with Set and Start, polls it with Query and hands it back through
 * Release. The index addresses both sources_ and busy_ and is used unchecked, so the -1 of a full
 * pool must not be passed on.
 */
#include "platform/audio/al/AlChannels.h"

namespace ic {

AlChannels::AlChannels(int count) {
    // An error left by earlier AL calls would otherwise end the loop at its first source.
    alGetError();
    for (int i = 0; i < count; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // The default maximum is 1, which would clamp any louder gain given to Set.
        alSourcef(source, AL_MAX_GAIN, 4.0f);
        sources_.push_back(source);
    }
    busy_.assign(sources_.size(), false);
}

AlChannels::~AlChannels() {
    for (ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
}

int AlChannels::Acquire() {
    for (size_t i = 0; i < busy_.size(); ++i) {
        if (!busy_[i]) {
            busy_[i] = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AlChannels::Release(int channel) {
    const ALuint source = sources_[static_cast<size_t>(channel)];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    busy_[static_cast<size_t>(channel)] = false;
}

void AlChannels::Start(int channel, ALuint buffer, int frame) {
    const ALuint source = sources_[static_cast<size_t>(channel)];
    // OpenAL refuses to change the buffer of a playing source, so the stop comes first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SAMPLE_OFFSET, frame);
    alSourcePlay(source);
}

void AlChannels::Set(int channel, float gain, float pitch, glm::vec3 position, bool loop) {
    const ALuint source = sources_[static_cast<size_t>(channel)];
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

AlChannels::State AlChannels::Query(int channel) const {
    const ALuint source = sources_[static_cast<size_t>(channel)];
    ALint state = AL_STOPPED;
    ALint frame = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_SAMPLE_OFFSET, &frame);
    return {state == AL_STOPPED, frame};
}

}  // namespace ic

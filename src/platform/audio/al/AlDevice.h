#pragma once

#include <memory>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

namespace ic {

// An OpenAL device with its one context, current while it lives: a sound
// card, or a loopback device that renders into memory when asked (tests).
class AlDevice {
public:
    // None when the device cannot be opened; the back ends' own complaints
    // (they probe every driver) are kept off the console.
    static std::unique_ptr<AlDevice> Open(const std::string& name);
    static std::unique_ptr<AlDevice> OpenLoopback(int sampleRate);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    const std::string& name() const { return name_; }
    bool loopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    // Float buffers can be handed over as they are.
    bool floatBuffers() const { return floatBuffers_; }
    // The device's own voice budget.
    int monoSources() const { return monoSources_; }

    void SetListenerGain(float gain);
    // Loopback only: the next `frames` stereo frames, interleaved floats.
    void Render(float* out, int frames);

private:
    AlDevice(ALCdevice* device, bool loopback);
    bool MakeContext(const int* attributes);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string name_;
    bool loopback_ = false;
    bool floatBuffers_ = false;
    int sampleRate_ = 0;
    int monoSources_ = 0;
};

}  // namespace ic

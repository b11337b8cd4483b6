/*
 * Opens a sound card or a loopback device and gives it a current context, which the AL calls
 * elsewhere then act on. Both ways of opening wrap the raw device in an AlDevice first and then
 * call MakeContext, so a failure after that point is cleaned up by the destructor.
 */
#include "platform/audio/al/AlDevice.h"

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace ic {
namespace {

// Points stderr at /dev/null while it lives.
class QuietStderr {
public:
    // The copy is what the destructor restores; if dup fails, stderr is left as it was. The
    // descriptor belongs to the whole process, so other threads are muted too.
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

AlDevice::AlDevice(ALCdevice* device, bool loopback) : device_(device), loopback_(loopback) {}

std::unique_ptr<AlDevice> AlDevice::Open(const std::string& name) {
    ALCdevice* device = nullptr;
    {
        QuietStderr quiet;
        // A null name asks OpenAL for its default device.
        device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    }
    if (!device) return nullptr;
    std::unique_ptr<AlDevice> out(new AlDevice(device, false));
    if (!out->MakeContext(nullptr)) return nullptr;
    return out;
}

std::unique_ptr<AlDevice> AlDevice::OpenLoopback(int sampleRate) {
    // The loopback calls below belong to this extension, so its presence is checked before any of
    // them.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;
    std::unique_ptr<AlDevice> out(new AlDevice(device, true));
    if (!alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
    // Plain stereo panning: no head-related filtering, so tests hear what they expect.
    const ALCint attributes[] = {ALC_FREQUENCY,      sampleRate,    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_HRTF_SOFT,            ALC_FALSE,
                                 0};
    if (!out->MakeContext(attributes)) return nullptr;
    return out;
}

bool AlDevice::MakeContext(const int* attributes) {
    context_ = alcCreateContext(device_, attributes);
    // When only the second call fails, context_ stays set and the destructor destroys it.
    if (!context_ || !alcMakeContextCurrent(context_)) return false;
    const ALCchar* deviceName = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = deviceName ? deviceName : "";
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &sampleRate_);
    alcGetIntegerv(device_, ALC_MONO_SOURCES, 1, &monoSources_);
    floatBuffers_ = alIsExtensionPresent("AL_EXT_FLOAT32");
    // Distance, direction and Doppler are worked out by us; the device only pans.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    return true;
}

AlDevice::~AlDevice() {
    if (context_) {
        // A context has to stop being current before it is destroyed, and a device cannot be
        // closed while it still has one.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void AlDevice::SetListenerGain(float gain) { alListenerf(AL_GAIN, gain); }

void AlDevice::Render(float* out, int frames) {
    // On a sound card, or with no frames asked for, `out` is left untouched.
    if (loopback_ && frames > 0) alcRenderSamplesSOFT(device_, out, frames);
}

}  // namespace ic

/*
 * Finds a sound by name and reads it as a WAV file, logging a warning and returning null if either
 * step fails.
 */
#include "platform/audio/LoadClip.h"

#include <string>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace ic {

std::shared_ptr<AudioClip> LoadClip(std::string_view name) {
    const std::optional<std::filesystem::path> file = Resources::Find(name, {".wav"});
    if (!file) {
        Log::Warning("Audio clip not found: " + std::string(name));
        return nullptr;
    }
    std::string error;
    // Load fills in error, which the warning below passes on as the reason.
    std::shared_ptr<AudioClip> clip = WavFile::Load(*file, std::string(name), &error);
    if (!clip) Log::Warning("Audio clip " + std::string(name) + " is unreadable: " + error);
    return clip;
}

}  // namespace ic

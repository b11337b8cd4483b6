#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ic {

// RIFF WAVE files with 16-bit PCM or 32-bit float samples, one or two channels:
// what the authoring program writes and what a debugging session dumps.
class WavFile {
public:
    // None for anything else, with the reason in `error`. A data chunk longer
    // than the file (streamed writers leave the size open) keeps the whole frames
    // that are there.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name,
                                             std::string* error = nullptr);
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name,
                                           std::string* error = nullptr);

    // The clip in its own sample format.
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    static bool Save(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace ic

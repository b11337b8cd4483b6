/*
 * Converts between RIFF WAVE bytes and audio clips. Decoding checks the file header, then walks
 * the chunks, remembering the format until the data chunk arrives and skipping chunks it does not
 * know. Loading reads the whole file and hands it to the decoder; saving writes out what the
 * encoder built. Failures in reading come back as a null clip with an optional reason.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace ic {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

static_assert(std::endian::native == std::endian::little, "WAV samples are copied as they lie in memory");

// Neither this nor Read32 checks bounds, so callers must make sure the bytes are there; TagAt does
// its own check.
uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    // Each byte is widened before shifting, as a high byte moved up 24 places would overflow a
    // signed int.
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool TagAt(std::span<const uint8_t> b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

std::optional<Format> ReadFormat(std::span<const uint8_t> chunk, std::string& why) {
    if (chunk.size() < 16) {
        why = "format chunk too short";
        return std::nullopt;
    }
    Format f;
    f.code = Read16(chunk, 0);
    f.channels = Read16(chunk, 2);
    // Capped so that the conversion to int cannot turn negative.
    f.sampleRate = static_cast<int>(std::min<uint32_t>(Read32(chunk, 4), 1u << 30));
    f.bits = Read16(chunk, 14);
    if (f.code == kFormatExtensible) {
        // The real sample code sits at bytes 24 and 25, so 26 bytes are needed before it can be
        // read.
        if (chunk.size() < 26) {
            why = "extensible format chunk too short";
            return std::nullopt;
        }
        f.code = Read16(chunk, 24);  // the first two bytes of the sub-format GUID
    }
    // Code and width must match as a pair: 24-bit PCM is refused, and so is 64-bit float.
    if (!(f.code == kFormatPcm && f.bits == 16) && !(f.code == kFormatFloat && f.bits == 32)) {
        why = "only 16-bit PCM and 32-bit float samples are supported";
        return std::nullopt;
    }
    return f;
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    std::string why;
    // Writes the reason only on failure, so after a success `error` still holds whatever the
    // caller had in it.
    auto fail = [&](std::string reason) -> std::shared_ptr<AudioClip> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return fail("not a WAVE file");

    std::optional<Format> format;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t declared = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // Cut to what the file really holds, which keeps every later read and copy inside the
        // buffer whatever size the chunk declares.
        const size_t size = std::min<size_t>(declared, bytes.size() - body);
        if (TagAt(bytes, at, "fmt ")) {
            format = ReadFormat(bytes.subspan(body, size), why);
            if (!format) return fail(why);
        } else if (TagAt(bytes, at, "data")) {
            if (!format) return fail("data chunk before the format chunk");
            const size_t frameBytes = static_cast<size_t>(format->channels) * static_cast<size_t>(format->bits / 8);
            if (frameBytes == 0) return fail("no channels");
            // Counts samples over all channels, in whole frames only. Ten bytes of 16-bit stereo
            // hold two 4-byte frames, so four samples are kept and the last two bytes dropped.
            const size_t count = size / frameBytes * static_cast<size_t>(format->channels);
            if (count == 0) return fail("no samples");
            std::shared_ptr<AudioClip> clip;
            if (format->code == kFormatPcm) {
                std::vector<int16_t> samples(count);
                std::memcpy(samples.data(), bytes.data() + body, count * sizeof(int16_t));
                clip = AudioClip::FromInt16(std::move(name), format->sampleRate, format->channels, std::move(samples));
            } else {
                std::vector<float> samples(count);
                std::memcpy(samples.data(), bytes.data() + body, count * sizeof(float));
                clip = AudioClip::FromFloat(std::move(name), format->sampleRate, format->channels, std::move(samples));
            }
            if (!clip) return fail("unsupported channel count or sample rate");
            return clip;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: 5 bytes of
        // body take up 6. The position moves on by at least the 8 header bytes, so the walk ends
        // even on empty chunks.
        at = body + size + (size & 1);
    }
    return fail(format ? "no data chunk" : "no format chunk");
}

std::shared_ptr<AudioClip> WavFile::Load(const std::filesystem::path& path, std::string name, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return nullptr;
    }
    // Stream buffer iterators take the raw bytes; formatted input would skip those that look like
    // white space.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, std::move(name), error);
}

std::vector<uint8_t> WavFile::Encode(const AudioClip& clip) {
    const bool isFloat = clip.format() == SampleFormat::Float32;
    const uint16_t bits = isFloat ? 32 : 16;
    // Bytes in one frame: stereo float gives 2 * 32 / 8 = 8.
    const uint16_t blockAlign = static_cast<uint16_t>(clip.channels() * bits / 8);
    const uint32_t dataSize = static_cast<uint32_t>(clip.frames() * blockAlign);

    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field. The 36 is 4 for the WAVE tag, 24 for
    // the format chunk with its header and 8 for the data chunk's header.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, isFloat ? kFormatFloat : kFormatPcm);
    Put16(out, static_cast<uint16_t>(clip.channels()));
    Put32(out, static_cast<uint32_t>(clip.sampleRate()));
    // Bytes per second: 16-bit mono at 44100 Hz gives 88200.
    Put32(out, static_cast<uint32_t>(clip.sampleRate()) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bits);
    PutTag(out, "data");
    Put32(out, dataSize);
    const auto* samples = isFloat ? reinterpret_cast<const uint8_t*>(clip.floatSamples().data())
                                  : reinterpret_cast<const uint8_t*>(clip.int16Samples().data());
    out.insert(out.end(), samples, samples + dataSize);
    if (dataSize & 1) out.push_back(0);
    return out;
}

bool WavFile::Save(const AudioClip& clip, const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = Encode(clip);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also gives false, because the stream is then already in a
    // failed state when written to.
    return static_cast<bool>(out);
}

}  // namespace ic

/*
 * Encodes clips to WAV bytes and decodes them again, through memory and through the resource
 * folder, then feeds the decoder damaged and unusual files. The damaged ones are made by patching
 * a small valid file at fixed byte offsets, so these tests depend on the encoder's 44-byte header.
 * A refused file must give null together with an exact reason.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/audio/LoadClip.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/TempDir.h"

namespace ic {
namespace {

// The left channel climbs from -15000 to 14700 while the right falls from 0 to -19800, so swapped
// channels or a lost sign would show.
std::shared_ptr<AudioClip> StereoRamp() {
    std::vector<int16_t> samples;
    for (int i = 0; i < 100; ++i) {
        samples.push_back(static_cast<int16_t>(i * 300 - 15000));
        samples.push_back(static_cast<int16_t>(-i * 200));
    }
    return AudioClip::FromInt16("Ramp", 22050, 2, samples);
}

// Leaves out the name, which comes from the caller when decoding. Samples must match exactly,
// floats included.
void ExpectSameClip(const AudioClip& a, const AudioClip& b) {
    EXPECT_EQ(a.sampleRate(), b.sampleRate());
    EXPECT_EQ(a.channels(), b.channels());
    EXPECT_EQ(a.format(), b.format());
    EXPECT_EQ(a.frames(), b.frames());
    EXPECT_EQ(a.int16Samples(), b.int16Samples());
    EXPECT_EQ(a.floatSamples(), b.floatSamples());
}

TEST(WavFile, RoundTripsBothSampleFormats) {
    const auto floatClip = AudioClip::FromFloat("Float", 48000, 1, {0.0f, 0.25f, -1.0f, 0.999f, -0.5f});
    for (const auto& clip : {StereoRamp(), floatClip}) {
        ASSERT_NE(clip, nullptr);
        std::string error;
        const auto back = WavFile::Decode(WavFile::Encode(*clip), "Back", &error);
        ASSERT_NE(back, nullptr) << error;
        ExpectSameClip(*clip, *back);
        EXPECT_EQ(back->name(), "Back");
    }
}

TEST(WavFile, ClipsLoadFromTheResourceStoreByName) {
    test::TempDir dir;
    const auto previous = Resources::Root();
    Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(dir.Path() / "Sounds");
    const auto clip = StereoRamp();
    ASSERT_TRUE(WavFile::Save(*clip, dir.Path() / "Sounds" / "Ramp.wav"));

    LogCapture log;
    // The name is relative to the root and has no extension, and the clip keeps it in that form.
    const auto loaded = LoadClip("Sounds/Ramp");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "Sounds/Ramp");
    ExpectSameClip(*clip, *loaded);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_EQ(LoadClip("Sounds/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio clip not found: Sounds/Missing"));
    Resources::SetRoot(previous);
}

// A valid 16-bit mono file of four samples, then ways to break it.
std::vector<uint8_t> Good() {
    // Gives 52 bytes, 44 of header and 8 of samples. The tests patch the format tag at 12, the
    // channel count at 22, the sample bits at 34, the data tag at 36 and the data size at 40.
    return WavFile::Encode(*AudioClip::FromInt16("", 8000, 1, {1, 2, 3, 4}));
}

// Writes the low byte first, as WAV stores numbers: 6 becomes 06 00. Both bytes must already exist
// in the buffer.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

TEST(WavFile, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a WAVE file"});
    auto notRiff = Good();
    notRiff[0] = 'X';
    cases.push_back({"not RIFF", notRiff, "not a WAVE file"});
    auto eightBit = Good();
    Put16(eightBit, 34, 8);
    cases.push_back({"8-bit", eightBit, "only 16-bit PCM and 32-bit float samples are supported"});
    auto threeChannels = Good();
    Put16(threeChannels, 22, 3);
    // Six bytes are one whole frame of three 16-bit channels, so the channel count remains the
    // only thing wrong.
    Put16(threeChannels, 40, 6);
    cases.push_back({"three channels", threeChannels, "unsupported channel count or sample rate"});
    auto noData = Good();
    // Byte 36 is where the data chunk begins, so the format chunk stays complete.
    noData.resize(36);
    cases.push_back({"no data chunk", noData, "no data chunk"});
    auto noSamples = Good();
    // Keeps the data chunk's header, which still promises 8 bytes, but none of its samples.
    noSamples.resize(44);
    cases.push_back({"no samples", noSamples, "no samples"});
    auto dataFirst = Good();
    // Overwrites the format chunk's tag, so the decoder meets data before it knows the sample
    // layout.
    std::memcpy(dataFirst.data() + 12, "data", 4);
    cases.push_back({"data before format", dataFirst, "data chunk before the format chunk"});

    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WavFile::Decode(c.bytes, "", &error), nullptr) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

TEST(WavFile, ToleratesOpenSizesAndSkipsOtherChunks) {
    // A streamed writer's open data size, cut mid-frame.
    auto open = Good();
    Put16(open, 40, 0xFFFF);
    Put16(open, 42, 0xFFFF);
    // Seven bytes remain: three whole samples and half of the fourth, which is dropped.
    open.pop_back();
    auto clip = WavFile::Decode(open, "");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->int16Samples(), (std::vector<int16_t>{1, 2, 3}));

    // An odd-sized chunk before the data keeps its pad byte.
    auto good = Good();
    std::vector<uint8_t> withList(good.begin(), good.begin() + 36);
    // A size of 3 is followed by three bytes and one pad byte. Skipping only the stated size would
    // land one byte before the data tag.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    withList.insert(withList.end(), std::begin(list), std::end(list));
    withList.insert(withList.end(), good.begin() + 36, good.end());
    clip = WavFile::Decode(withList, "");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->int16Samples(), (std::vector<int16_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace ic

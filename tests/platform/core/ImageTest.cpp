/*
 * Takes pictures through encoding, decoding, saving and loading, and checks that bad input ends in
 * an error or an empty image. Inputs come from three places: Gradient for pictures whose pixels
 * must survive, PngHeader for sizes that are only claimed, and the stb writer for formats that
 * Image does not write here. Size limits are tested on both sides of the boundary.
 */
#include "platform/core/Image.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ic {
namespace {

// Callback for the stb writers, with the target vector as context. It appends because a writer may
// hand over one picture in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

// Signature and IHDR chunk only: enough for the header to report a size. stb
// does not check the CRC, so it is left zero.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    // The 8-byte signature, then the chunk length 13 and its type. With the size and the remaining
    // fields this comes to 33 bytes.
    std::vector<uint8_t> bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t value : {width, height}) {
        // PNG numbers have their high byte first: 8193 becomes 00 00 20 01.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    const std::array<uint8_t, 9> rest{8, 6, 0, 0, 0, 0, 0, 0, 0};  // 8-bit RGBA, no interlace, CRC
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Every pixel different, alpha included, so a swapped channel or row shows.
Image Gradient(int width, int height) {
    Image image = Image::Filled(width, height, Rgba8{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Coordinates up to 6 keep x * 40 and y * 40 within a byte; from 7 on the values would
            // wrap round.
            image.SetPixel(x, y, Rgba8{static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
                                       static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x * y)});
        }
    }
    return image;
}

TEST(Image, DecodeRejectsWhatIsNotASafePicture) {
    std::vector<uint8_t> truncated = Gradient(4, 4).EncodePng();
    truncated.resize(33);  // signature and IHDR survive, the pixel data does not
    const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00";

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The oversized entries have no pixel data at all, so their reason has to come from the
    // header, before any pixels are decoded. 8193 is one past the limit.
    const std::vector<Case> cases = {
        {"nothing", {}, "not a PNG or JPEG picture"},
        {"garbage", {'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3, 4}, "not a PNG or JPEG picture"},
        {"a GIF", std::vector<uint8_t>(gif.begin(), gif.end()), "not a PNG or JPEG picture"},
        {"too wide", PngHeader(100000, 10), "picture is 100000 x 10 pixels, larger than 8192 x 8192"},
        {"too tall", PngHeader(10, 8193), "picture is 10 x 8193 pixels"},
        {"zero width", PngHeader(0, 10), "unreadable picture header"},
        {"no pixel data", truncated, "broken picture data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Image::Decode(c.bytes, &error).has_value());
        // Looks for part of the message, which lets the table leave out the wording that follows.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Image, DecodeAcceptsTheLargestAllowedSide) {
    const Image image = Image::Filled(Image::kMaxDimension, 1, Rgba8{1, 2, 3, 4});
    const std::optional<Image> decoded = Image::Decode(image.EncodePng());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width(), Image::kMaxDimension);
    // Reads the far end of the row, which a picture cut short or scaled down would not have.
    EXPECT_EQ(decoded->GetPixel(Image::kMaxDimension - 1, 0), (Rgba8{1, 2, 3, 4}));
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    test::TempDir dir;
    // Width and height differ, so mixing them up cannot go unnoticed.
    const Image original = Gradient(5, 3);
    ASSERT_TRUE(original.SavePng(dir.Path() / "gradient.png"));

    std::string error;
    const std::optional<Image> loaded = Image::Load(dir.Path() / "gradient.png", &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->Width(), 5);
    EXPECT_EQ(loaded->Height(), 3);
    EXPECT_TRUE(std::ranges::equal(loaded->Pixels(), original.Pixels()));
}

TEST(Image, FewerChannelsAndJpegComeOutAsOpaqueRgba) {
    const std::vector<uint8_t> grey{0, 100, 200, 255};
    std::vector<uint8_t> greyPng;
    ASSERT_NE(stbi_write_png_to_func(&AppendBytes, &greyPng, 2, 2, 1, grey.data(), 2), 0);
    const std::optional<Image> fromGrey = Image::Decode(greyPng);
    ASSERT_TRUE(fromGrey.has_value());
    // Column 0 of row 1 is the third grey byte, 200. It is copied to red, green and blue, and the
    // missing alpha becomes 255.
    EXPECT_EQ(fromGrey->GetPixel(0, 1), (Rgba8{200, 200, 200, 255}));

    std::vector<uint8_t> red(8 * 8 * 3);
    for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
    std::vector<uint8_t> jpeg;
    ASSERT_NE(stbi_write_jpg_to_func(&AppendBytes, &jpeg, 8, 8, 3, red.data(), 95), 0);
    const std::optional<Image> fromJpeg = Image::Decode(jpeg);
    ASSERT_TRUE(fromJpeg.has_value());
    // Four bytes per pixel, although the JPEG was written from three.
    ASSERT_EQ(fromJpeg->Pixels().size(), size_t{8 * 8 * 4});
    const Rgba8 pixel = fromJpeg->GetPixel(3, 3);
    EXPECT_GT(pixel.r, 240);  // lossy: near red, not exactly
    EXPECT_LT(pixel.g, 15);
    EXPECT_EQ(pixel.a, 255);
}

TEST(Image, LoadOfAMissingFileSaysWhich) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(Image::Load(dir.Path() / "absent.png", &error).has_value());
    EXPECT_NE(error.find("absent.png"), std::string::npos) << error;
}

TEST(Image, PixelsOutsideThePictureAreHarmless) {
    Image image = Image::Filled(2, 2, Rgba8{9, 8, 7, 6});
    // One step beyond each edge. In a plain row-by-row layout, (2, 0) would fall on the pixel at
    // (0, 1), so bounds must be tested per axis and not on the final index.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 2}}) {
        image.SetPixel(x, y, Rgba8{1, 1, 1, 1});
        EXPECT_EQ(image.GetPixel(x, y), Rgba8{});
    }
    // The smallest byte of the fill is 6 and the rejected writes carry 1, so a stray write would
    // show up as a lower value.
    for (uint8_t byte : image.Pixels()) EXPECT_GE(byte, 6);  // nothing written anywhere
    EXPECT_EQ(image.GetPixel(1, 1), (Rgba8{9, 8, 7, 6}));
}

TEST(Image, UnusableSizesGiveAnEmptyImageThatDoesNotSave) {
    test::TempDir dir;
    // Zero, negative and one above the maximum, each paired with a usable other side.
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{Image::kMaxDimension + 1, 1}}) {
        const Image image = Image::Filled(w, h, Rgba8{1, 2, 3, 4});
        EXPECT_TRUE(image.Empty());
        EXPECT_EQ(image.Width(), 0);
        EXPECT_EQ(image.GetPixel(0, 0), Rgba8{});
        EXPECT_TRUE(image.EncodePng().empty());
        EXPECT_FALSE(image.SavePng(dir.Path() / "empty.png"));
    }
}

TEST(Image, FlipVerticallyMirrorsTheRows) {
    // An odd height has a middle row that stays put, an even one has none, and a single row must
    // come out unchanged.
    for (auto [w, h] : {std::pair{3, 3}, std::pair{2, 4}, std::pair{4, 1}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Image original = Gradient(w, h);
        Image flipped = original;
        flipped.FlipVertically();
        for (int y = 0; y < h; ++y) {
            // Row y comes from h - 1 - y: with three rows, 0 and 2 change places and 1 stays.
            for (int x = 0; x < w; ++x) EXPECT_EQ(flipped.GetPixel(x, y), original.GetPixel(x, h - 1 - y));
        }
    }
}

}  // namespace
}  // namespace ic

/*
 * Decodes PNG and JPEG bytes into RGBA pixels, encodes them back to PNG through stb, and edits
 * them in memory. Load reads a whole file and passes it to Decode, which checks signature, byte
 * count and header size before any pixels are decoded. SavePng writes out what EncodePng returns.
 * Pixel reads, pixel writes and the flip share Offset and RowBytes, which must agree with the
 * tightly packed rows that Filled and stb produce.
 */
#include "platform/core/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <memory>
#include <utility>

namespace ic {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& prefix) {
    // The size test has to come first, or a file shorter than the signature would be read past its
    // end.
    return bytes.size() >= N && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<Image> Fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}

std::string StbReason() {
    // The reason can be null, and building a std::string from a null pointer is undefined.
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "unknown error";
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::kMaxDimension && height <= Image::kMaxDimension;
}

// Write callback for stb: context is the vector given to stbi_write_png_to_func. It appends, so
// the result is right however many pieces the data comes in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, std::string* error) {
    // stb reads many formats; gallery pictures only need these two, and every
    // other decoder left out is one less to trust with hostile input.
    if (!StartsWith(bytes, kPngSignature) && !StartsWith(bytes, kJpegSignature)) {
        return Fail(error, "not a PNG or JPEG picture");
    }
    // stb takes the length as an int, so a larger count would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Fail(error, "picture file too large");
    }
    const int length = static_cast<int>(bytes.size());

    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the header, so the size limits below apply before memory for the pixels is
    // allocated.
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        return Fail(error, "unreadable picture header (" + StbReason() + ")");
    }
    if (width <= 0 || height <= 0) {
        return Fail(error, "picture has no pixels (" + SizeText(width, height) + ")");
    }
    if (width > kMaxDimension || height > kMaxDimension) {
        return Fail(error, "picture is " + SizeText(width, height) + " pixels, larger than " +
                               SizeText(kMaxDimension, kMaxDimension));
    }

    // The last argument makes stb deliver four channels whatever the file holds; `channels`
    // receives the file's own count and is not used. The unique_ptr frees stb's buffer even if
    // copying it into the vector throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, kChannels),
        &stbi_image_free);
    if (decoded == nullptr) return Fail(error, "broken picture data (" + StbReason() + ")");

    // At the limit, 8192 x 8192 x 4, this is 268435456 bytes.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
    return Image(width, height, std::vector<uint8_t>(decoded.get(), decoded.get() + size));
}

std::optional<Image> Image::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing. An empty file
    // passes both this and the read, and is then refused by Decode for lacking a signature.
    const auto size = std::filesystem::file_size(path, ec);
    if (!in || ec) return Fail(error, "cannot open " + path.string());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Fail(error, "cannot read " + path.string());
    }
    return Decode(bytes, error);
}

Image Image::Filled(int width, int height, Rgba8 colour) {
    if (!ValidSize(width, height)) return Image();
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> pixels(count * kChannels);
    for (size_t i = 0; i < count; ++i) {
        pixels[i * kChannels + 0] = colour.r;
        pixels[i * kChannels + 1] = colour.g;
        pixels[i * kChannels + 2] = colour.b;
        pixels[i * kChannels + 3] = colour.a;
    }
    return Image(width, height, std::move(pixels));
}

bool Image::SavePng(const std::filesystem::path& path) const {
    const std::vector<uint8_t> png = EncodePng();
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a failed last write shows up in the fail() test
    // below. Testing before the close could miss it.
    out.close();
    return !out.fail();
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> png;
    if (Empty()) return png;
    const int stride = width_ * kChannels;
    if (stbi_write_png_to_func(&AppendBytes, &png, width_, height_, kChannels, pixels_.data(), stride) == 0) {
        // Drops anything already appended, because SavePng takes an empty vector as the sign of
        // failure.
        png.clear();
    }
    return png;
}

Rgba8 Image::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Rgba8{};
    const size_t at = Offset(x, y);
    return Rgba8{pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void Image::SetPixel(int x, int y, Rgba8 colour) {
    if (!Contains(x, y)) return;
    const size_t at = Offset(x, y);
    pixels_[at] = colour.r;
    pixels_[at + 1] = colour.g;
    pixels_[at + 2] = colour.b;
    pixels_[at + 3] = colour.a;
}

void Image::FlipVertically() {
    const size_t row = RowBytes();
    // Works inwards from both ends and leaves the middle row of an odd height alone: with 5 rows
    // it swaps 0 with 4 and 1 with 3. An empty image starts with bottom at -1, so nothing runs.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        auto topRow = pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(top) * row);
        auto bottomRow = pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(bottom) * row);
        std::swap_ranges(topRow, topRow + static_cast<std::ptrdiff_t>(row), bottomRow);
    }
}

// Does no bounds check, so callers test Contains first. In a picture 10 pixels wide, (3, 2) is at
// 2 * 40 + 3 * 4 = 92.
size_t Image::Offset(int x, int y) const {
    return static_cast<size_t>(y) * RowBytes() + static_cast<size_t>(x) * kChannels;
}

size_t Image::RowBytes() const { return static_cast<size_t>(width_) * kChannels; }

}  // namespace ic

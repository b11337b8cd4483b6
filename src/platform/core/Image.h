#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ic {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

// A picture in memory: RGBA8, four bytes a pixel, top row first (the order a
// picture file is read in; the renderer flips it on upload). Every image is
// either empty or has both sides in 1..kMaxDimension.
class Image {
public:
    // Imported pictures come from the player's gallery: a forged header must
    // not make us allocate gigabytes, so larger ones are refused before decoding.
    static constexpr int kMaxDimension = 8192;
    static constexpr int kChannels = 4;

    Image() = default;

    // PNG or JPEG, converted to RGBA. Anything else, a zero size or a side
    // over kMaxDimension gives none and the reason in `error`.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> Load(const std::filesystem::path& path, std::string* error = nullptr);

    // A side that is not in 1..kMaxDimension gives an empty image.
    static Image Filled(int width, int height, Rgba8 colour);

    // False for an empty image or a file that cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
    // Empty for an empty image.
    std::vector<uint8_t> EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::span<const uint8_t> Pixels() const { return pixels_; }
    std::span<uint8_t> Pixels() { return pixels_; }

    // Outside the picture GetPixel gives transparent black and SetPixel does nothing.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 colour);

    void FlipVertically();

private:
    Image(int width, int height, std::vector<uint8_t> pixels);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t Offset(int x, int y) const;
    size_t RowBytes() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace ic

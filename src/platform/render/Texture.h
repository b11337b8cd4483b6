#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Image.h"

namespace ic {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// A texture as the game sees it: its pixels on the CPU side (or, for a render
// target, only a size) and a GPU copy that the renderer creates on first use
// and refreshes whenever `version()` moves on. Creating and editing one needs
// no GL context, so UI and content code can be tested without a window.
class Texture {
public:
    // The renderer's GPU copy; freed with the texture.
    class GpuCopy {
    public:
        virtual ~GpuCopy() = default;
    };

    static std::shared_ptr<Texture> FromImage(Image image, bool mipmaps = true, std::string name = "");
    // Transparent black pixels.
    static std::shared_ptr<Texture> Create(int width, int height, bool mipmaps = false, std::string name = "");
    // Drawn into by a camera; has no CPU pixels. With a depth buffer unless told otherwise.
    static std::shared_ptr<Texture> RenderTarget(int width, int height, bool depth = true, std::string name = "");

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The resource this texture was loaded from or saved as; empty for one made at run time.
    const std::string& assetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }
    bool mipmaps() const { return mipmaps_; }
    bool isRenderTarget() const { return renderTarget_; }
    bool hasDepth() const { return depth_; }

    FilterMode filter() const { return filter_; }
    WrapMode wrap() const { return wrap_; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);

    // Top row first, as Image keeps it. Empty for a render target.
    const Image& pixels() const { return pixels_; }
    // Replaces the pixels (the size may change); uploaded on next use.
    void SetPixels(Image image);
    // Edit in place, then Apply() to have the change uploaded.
    Image& EditPixels() { return pixels_; }
    void Apply() { ++version_; }
    // A render target takes the new size on its next use.
    void Resize(int width, int height);

    uint64_t version() const { return version_; }

    // For the renderer only.
    GpuCopy* gpuCopy() const { return gpu_.get(); }
    void SetGpuCopy(std::unique_ptr<GpuCopy> copy, uint64_t version) const;
    uint64_t gpuVersion() const { return gpuVersion_; }
    void SetGpuVersion(uint64_t version) const { gpuVersion_ = version; }

private:
    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::string assetName_;
    bool mipmaps_ = false;
    bool renderTarget_ = false;
    bool depth_ = false;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    Image pixels_;
    uint64_t version_ = 1;
    mutable std::unique_ptr<GpuCopy> gpu_;
    mutable uint64_t gpuVersion_ = 0;
};

}  // namespace ic

/*
 * Keeps the CPU side of a texture and counts its changes, so that the renderer can tell when its
 * GPU copy is out of date. The factories fill in a new object, and the setters raise `version_`
 * when they change something. SetGpuCopy stores the copy together with the version it was made
 * from.
 */
#include "platform/render/Texture.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace ic {

std::shared_ptr<Texture> Texture::FromImage(Image image, bool mipmaps, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = image.Width();
    texture->height_ = image.Height();
    texture->pixels_ = std::move(image);
    texture->mipmaps_ = mipmaps;
    texture->name_ = std::move(name);
    // Without a RenderSystem the texture is still complete; it just isn't queued for upload.
    if (auto* renderer = FindSystem<RenderSystem>()) renderer->QueueUpload(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, bool mipmaps, std::string name) {
    return FromImage(Image::Filled(width, height, Rgba8{}), mipmaps, std::move(name));
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height, bool depth, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width_ = width > 0 ? width : 1;
    texture->height_ = height > 0 ? height : 1;
    texture->renderTarget_ = true;
    texture->depth_ = depth;
    texture->wrap_ = WrapMode::Clamp;
    texture->name_ = std::move(name);
    return texture;
}

void Texture::SetFilter(FilterMode filter) {
    // Setting the same value again leaves the version alone and so causes no refresh.
    if (filter_ == filter) return;
    filter_ = filter;
    ++version_;
}

void Texture::SetWrap(WrapMode wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    ++version_;
}

void Texture::SetPixels(Image image) {
    width_ = image.Width();
    height_ = image.Height();
    pixels_ = std::move(image);
    ++version_;
}

void Texture::Resize(int width, int height) {
    // Only render targets can be resized here, and a zero or negative size leaves the old one in
    // place.
    if (!renderTarget_ || (width == width_ && height == height_) || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    ++version_;
}

// Callable on a const texture because the GPU fields are mutable. Any earlier copy is destroyed by
// the assignment.
void Texture::SetGpuCopy(std::unique_ptr<GpuCopy> copy, uint64_t version) const {
    gpu_ = std::move(copy);
    gpuVersion_ = version;
}

}  // namespace ic

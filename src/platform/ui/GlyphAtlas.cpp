/*
 * Get looks a glyph up by face, glyph number and pixel size. On a miss it rasterises the glyph,
 * has Reserve find a place and writes the coverage into the texture's pixels; when no place is
 * left the atlas grows or restarts and Reserve is tried again. Written pixels are only marked
 * dirty, so Flush has to run after the Get calls and before drawing. Growth and restart both raise
 * the generation, which tells holders of older UVs to fetch them again.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Texture.h"
#include "platform/ui/FontFace.h"

namespace ic {

namespace {
constexpr int kPadding = 1;

// The glyph takes bits 0 to 19, the pixel size bits 20 to 39 and the face id the bits from 40 up,
// so keys stay distinct while glyph and size are below 1048576 and the id fits in 24 bits.
uint64_t KeyOf(int faceId, int glyph, int pixelSize) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(faceId)) << 40) |
           (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize) & 0xFFFFFu) << 20) |
           (static_cast<uint64_t>(static_cast<uint32_t>(glyph)) & 0xFFFFFu);
}
}  // namespace

GlyphAtlas::GlyphAtlas() {
    texture_ = Texture::Create(size_, size_, false, "GlyphAtlas");
    texture_->SetWrap(WrapMode::Clamp);
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (shelfX_ + w > size_) {
        // The row is full: the next one starts below its tallest glyph.
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // The width is tested again because a glyph wider than the atlas does not fit even on an empty
    // row.
    if (shelfX_ + w > size_ || shelfY_ + h > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Grow() {
    const int next = size_ * 2;
    Image bigger = Image::Filled(next, next, Rgba8{});
    const Image& old = texture_->pixels();
    const size_t oldRow = static_cast<size_t>(size_) * Image::kChannels;
    const size_t newRow = static_cast<size_t>(next) * Image::kChannels;
    for (int row = 0; row < size_; ++row) {
        std::memcpy(bigger.Pixels().data() + static_cast<size_t>(row) * newRow,
                    old.Pixels().data() + static_cast<size_t>(row) * oldRow, oldRow);
    }
    // Rows keep their place; the open shelf may now run on to the wider edge.
    size_ = next;
    // The copy has to be finished by now, since old is bound to the texture's current pixels.
    texture_->SetPixels(std::move(bigger));
    // Pixel positions still hold but UVs do not: x = 256 was u 0.5 at size 512 and is 0.25 at
    // 1024.
    ++generation_;
}

void GlyphAtlas::Restart() {
    entries_.clear();
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
    size_ = kInitialSize;
    texture_->SetPixels(Image::Filled(size_, size_, Rgba8{}));
    ++generation_;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Get(const FontFace& face, int glyph, int pixelSize) {
    const uint64_t key = KeyOf(face.id(), glyph, pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;

    const FontFace::Bitmap bitmap = face.Rasterize(glyph, face.ScaleForSize(static_cast<float>(pixelSize)));
    // This check lets the loop below end: whatever passes it fits an empty atlas of kMaxSize,
    // which Restart and repeated Grow calls lead to.
    if (bitmap.width + kPadding > kMaxSize || bitmap.height + kPadding > kMaxSize) return std::nullopt;
    Entry entry;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.xOffset = bitmap.xOffset;
    entry.yOffset = bitmap.yOffset;
    // A glyph without pixels takes no room but is still cached, so it is not rasterised again.
    if (bitmap.width > 0) {
        while (!Reserve(bitmap.width, bitmap.height, entry.x, entry.y)) {
            if (size_ < kMaxSize) {
                Grow();
            } else {
                Restart();
            }
        }
        Image& pixels = texture_->EditPixels();
        const size_t row = static_cast<size_t>(size_) * Image::kChannels;
        for (int by = 0; by < bitmap.height; ++by) {
            uint8_t* out = pixels.Pixels().data() + static_cast<size_t>(entry.y + by) * row +
                           static_cast<size_t>(entry.x) * Image::kChannels;
            const uint8_t* in = bitmap.coverage.data() + static_cast<size_t>(by) * static_cast<size_t>(bitmap.width);
            for (int bx = 0; bx < bitmap.width; ++bx)
                std::memset(out + bx * Image::kChannels, in[bx], Image::kChannels);
        }
        dirty_ = true;
    }
    entries_.emplace(key, entry);
    return entry;
}

// Rows count down from the top while v counts up, hence the flip: y = 0 and height 16 at size 512
// give v from 0.96875 to 1.
glm::vec4 GlyphAtlas::UvRect(const Entry& e) const {
    const float s = static_cast<float>(size_);
    return {static_cast<float>(e.x) / s, 1.0f - static_cast<float>(e.y + e.height) / s,
            static_cast<float>(e.x + e.width) / s, 1.0f - static_cast<float>(e.y) / s};
}

void GlyphAtlas::Flush() {
    if (!dirty_) return;
    texture_->Apply();
    dirty_ = false;
}

}  // namespace ic

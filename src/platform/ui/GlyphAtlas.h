#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include <glm/vec4.hpp>

namespace ic {

class FontFace;
class Texture;

// Every glyph the UI has drawn, rasterised once per face and pixel size and
// packed in rows into one coverage texture (all four channels hold coverage).
// When full it doubles up to kMaxSize, then starts over empty.
class GlyphAtlas {
public:
    static constexpr int kInitialSize = 512;
    static constexpr int kMaxSize = 4096;

    struct Entry {
        int x = 0;  // in the atlas picture, from its top-left corner
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;  // see FontFace::Bitmap
        int yOffset = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // None when the glyph alone is larger than the whole atlas.
    std::optional<Entry> Get(const FontFace& face, int glyph, int pixelSize);
    // u0, v0 (bottom), u1, v1 (top) of an entry, for the atlas's current size.
    glm::vec4 UvRect(const Entry& entry) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int size() const { return size_; }
    // Moves on whenever entries taken earlier became stale (growth, restart).
    uint64_t generation() const { return generation_; }
    // Hands the new glyphs to the texture; once a frame is enough.
    void Flush();

private:
    bool Reserve(int width, int height, int& x, int& y);
    void Grow();
    void Restart();

    std::shared_ptr<Texture> texture_;
    int size_ = kInitialSize;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool dirty_ = false;
    uint64_t generation_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace ic

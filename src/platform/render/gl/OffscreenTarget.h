#pragma once

#include <epoxy/gl.h>

namespace ic {

// A framebuffer of the renderer's own with colour and depth, made again
// whenever it is asked for another size or sample count. Its colour is a
// renderbuffer, or a texture that can be drawn from (never multisampled).
// Made, used and freed with its GL context current.
class OffscreenTarget {
public:
    enum class Colour { Renderbuffer, Texture };

    explicit OffscreenTarget(Colour colour) : colourKind_(colour) {}
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // The framebuffer at that size, with up to `samples` samples as far as the
    // GL allows them (1 or fewer: not multisampled).
    GLuint Ensure(int width, int height, int samples);
    // The colour texture of a Texture target, filtered linearly; 0 before Ensure.
    GLuint colourTexture() const { return colourKind_ == Colour::Texture ? colour_ : 0; }

private:
    Colour colourKind_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;  // as asked for, before the GL's limit
};

}  // namespace ic

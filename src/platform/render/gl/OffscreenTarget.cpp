/*
 * Owns one framebuffer with a colour and a depth-stencil attachment, and gives their storage a new
 * size or sample count only when a caller asks for something different. The GL names are generated
 * once, on the first Ensure, and kept through later resizes.
 */
#include "platform/render/gl/OffscreenTarget.h"

#include <algorithm>

namespace ic {

OffscreenTarget::~OffscreenTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ && colourKind_ == Colour::Texture) glDeleteTextures(1, &colour_);
    if (colour_ && colourKind_ == Colour::Renderbuffer) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

GLuint OffscreenTarget::Ensure(int width, int height, int samples) {
    // A texture is never multisampled.
    if (colourKind_ == Colour::Texture || samples < 1) samples = 1;
    // The comparison uses the count as asked for, not as granted. If 8 samples are asked for and
    // the GL allows 4, samples_ still holds 8, so the next request for 8 returns here instead of
    // reallocating every frame. A match touches no GL state, while a rebuild leaves this
    // framebuffer bound.
    if (framebuffer_ && width_ == width && height_ == height && samples_ == samples) return framebuffer_;
    width_ = width;
    height_ = height;
    samples_ = samples;
    // Zero samples is plain storage.
    GLint storageSamples = 0;
    if (samples > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &storageSamples);
        storageSamples = std::min(static_cast<GLint>(samples), storageSamples);
    }
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &depth_);
        if (colourKind_ == Colour::Texture) {
            glGenTextures(1, &colour_);
        } else {
            glGenRenderbuffers(1, &colour_);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (colourKind_ == Colour::Texture) {
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    } else {
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, storageSamples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth takes the same sample count as the colour, since a framebuffer whose attachments
    // differ in samples is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, storageSamples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    return framebuffer_;
}

}  // namespace ic

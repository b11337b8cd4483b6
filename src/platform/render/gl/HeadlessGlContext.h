#pragma once

#include <memory>
#include <string>

#include "platform/core/Image.h"
#include "platform/render/FrameTarget.h"

namespace ic {

// A GL 3.3 core context with no window (EGL on Mesa's surfaceless platform)
// that draws into a framebuffer of its own, for tests, benchmarks and headless
// runs. Current from creation until destroyed; use one at a time.
class HeadlessGlContext {
public:
    // None (with the reason in `error`) when EGL or GL 3.3 is not available.
    static std::unique_ptr<HeadlessGlContext> Create(int width, int height, std::string* error = nullptr);
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    FrameTarget target() const { return {framebuffer_, width_, height_}; }
    // Waits for the GL and reads the framebuffer, top row first.
    Image ReadPixels() const;
    // The GL's renderer string ("llvmpipe ...").
    std::string rendererName() const;

private:
    HeadlessGlContext() = default;
    bool Init(int width, int height, std::string* error);

    void* display_ = nullptr;
    void* context_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t colour_ = 0;
    uint32_t depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Reads a framebuffer of the current context, top row first.
Image ReadFramebuffer(const FrameTarget& target);

}  // namespace ic

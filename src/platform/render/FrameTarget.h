#pragma once

#include <cstdint>

namespace ic {

// Where a frame is drawn: a GL framebuffer (0 for a window's own) and its size in pixels.
struct FrameTarget {
    uint32_t framebuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace ic

#pragma once

#include <cstdint>

namespace ic {

class RenderRegistry;

// Where an enabled render component sits in the render registry's list of its
// kind; empty while it is not listed.
struct RenderSlot {
    RenderRegistry* registry = nullptr;
    uint32_t index = 0;
};

}  // namespace ic

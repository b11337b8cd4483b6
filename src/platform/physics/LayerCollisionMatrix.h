#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Layers.h"

namespace ic {

// Which pairs of the 32 layers touch each other; every pair does until told otherwise.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();

    void Ignore(int a, int b, bool ignore);
    bool Collides(int a, int b) const;
    // The layers that touch this one.
    LayerMask MaskFor(int layer) const;

private:
    static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

    std::array<uint32_t, Layers::kCount> rows_;
};

}  // namespace ic

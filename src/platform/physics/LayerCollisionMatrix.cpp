/*
 * Keeps a row of bits for each layer, where bit n says whether it touches layer n; layers out of
 * range touch nothing.
 */
#include "platform/physics/LayerCollisionMatrix.h"

namespace ic {

LayerCollisionMatrix::LayerCollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

// Both rows change together, so Collides may read either: ignoring 3 and 5 clears bit 5 of row 3
// and bit 3 of row 5.
void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    const auto ua = static_cast<size_t>(a);
    const auto ub = static_cast<size_t>(b);
    if (ignore) {
        rows_[ua] &= ~(1u << b);
        rows_[ub] &= ~(1u << a);
    } else {
        rows_[ua] |= 1u << b;
        rows_[ub] |= 1u << a;
    }
}

bool LayerCollisionMatrix::Collides(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (rows_[static_cast<size_t>(a)] >> b) & 1u;
}

LayerMask LayerCollisionMatrix::MaskFor(int layer) const {
    if (!Valid(layer)) return LayerMask::Nothing();
    return {rows_[static_cast<size_t>(layer)]};
}

}  // namespace ic

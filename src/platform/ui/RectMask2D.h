#pragma once

#include "platform/core/Component.h"

namespace ic {

// Clips the objects under it to its rectangle; needs no graphic of its own.
class RectMask2D final : public Component {
    IC_COMPONENT(RectMask2D)
};

}  // namespace ic

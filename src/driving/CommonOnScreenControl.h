#pragma once

#include "platform/core/Component.h"

namespace ic {

// Marks a widget as one of the on-screen driving controls.
class CommonOnScreenControl : public Component {
    IC_COMPONENT(CommonOnScreenControl)
};

}  // namespace ic

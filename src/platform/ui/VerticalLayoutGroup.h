/*
 * Makes the shared layout group run vertically by answering true to vertical().
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ic {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    IC_COMPONENT(VerticalLayoutGroup)
protected:
    bool vertical() const override { return true; }
};

}  // namespace ic

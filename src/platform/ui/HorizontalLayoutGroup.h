/*
 * Makes the shared row-or-column layout a row by answering false from vertical().
 */
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ic {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    IC_COMPONENT(HorizontalLayoutGroup)
protected:
    bool vertical() const override { return false; }
};

}  // namespace ic

#pragma once

#include "platform/core/Component.h"

namespace ic {

// What a child tells the layout group above it: a preferred size (negative:
// none) or that the group should leave it alone.
class LayoutElement final : public Component {
    IC_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    void Fields(FieldVisitor& f) override;
};

}  // namespace ic

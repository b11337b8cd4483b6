#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"

namespace ic {

// Sizes its own rectangle to what its content prefers (a layout group's
// children, a label's text): a scroll view's content grows with its list.
class ContentSizeFitter final : public Component {
    IC_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(FieldVisitor& f) override;
};

template <>
struct FieldEnum<ContentSizeFitter::FitMode>
    : FieldEnumRange<ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize> {};

}  // namespace ic

#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"

namespace ic {

// Decides how many window pixels a canvas unit covers. With ScaleWithScreenSize
// the UI is laid out for referenceResolution and scaled to the window, blending
// the width and height ratios on a log scale by matchWidthOrHeight (0 follows
// the width, 1 the height).
class CanvasScaler final : public Component {
    IC_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    float ScaleFor(glm::vec2 screen) const;
};

template <>
struct FieldEnum<CanvasScaler::ScaleMode>
    : FieldEnumRange<CanvasScaler::ScaleMode::ConstantPixelSize, CanvasScaler::ScaleMode::ScaleWithScreenSize> {};

}  // namespace ic

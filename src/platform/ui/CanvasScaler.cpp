/*
 * Computes the scale that Canvas divides the window size by. Unusable settings or an empty window
 * give 1, so that division stays valid.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/ui/Canvas.h"

namespace ic {

IC_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Fields(FieldVisitor& f) {
    f("uiScaleMode", uiScaleMode);
    f("scaleFactor", scaleFactor);
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::Awake() {
    // Links itself to the canvas too, which covers a scaler added after the canvas woke.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->scaler_ = this;
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // Averaging logs treats doubling and halving as opposites. A 3840x1080 window against
    // 1920x1080 gives logs 1 and 0; at match 0.5 the scale is 2^0.5, about 1.41.
    const float blend = maths::LerpUnclamped(byWidth, byHeight, maths::Clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

}  // namespace ic

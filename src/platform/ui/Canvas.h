#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace ic {

class CanvasScaler;
class RectTransform;
class UiSystem;

// The root of a piece of UI drawn over the 3D picture (a screen-space overlay).
// A root canvas's rectangle is the window scaled down by its CanvasScaler; its
// children lay out in it. Canvases draw in sortingOrder (higher on top), equal
// orders in the order they were enabled. A canvas under another canvas's
// rectangle is nested: it draws as part of the root it sits in.
class Canvas final : public Component {
    IC_COMPONENT(Canvas)
public:
    int sortingOrder = 0;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    // The outermost canvas this one sits in (itself for a root).
    Canvas* rootCanvas() const;
    RectTransform& rectTransform() const;

    // Window pixels per canvas unit (1 without a scaler).
    float scaleFactor() const;
    // The window, in pixels.
    glm::vec2 screenSize() const;
    // The root rectangle's size in canvas units.
    glm::vec2 size() const;

private:
    friend class CanvasScaler;
    UiSystem* ui_ = nullptr;  // the engine's, which outlives every canvas
    Ref<CanvasScaler> scaler_;
};

}  // namespace ic

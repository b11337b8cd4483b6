/*
 * Ties a canvas to the UiSystem, which holds it while it is enabled, and works out its scale and
 * size. The measurements go through the outermost canvas, so nested canvases share its scale.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ic {

IC_REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldVisitor& f) { f("sortingOrder", sortingOrder); }

void Canvas::Awake() {
    ui_ = FindSystem<UiSystem>();
    scaler_ = GetComponent<CanvasScaler>();
    RectTransform* rt = GetComponent<RectTransform>();
    // Guarantees the rectangle that rectTransform() dereferences without a check.
    if (!rt) rt = sceneObject().AddComponent<RectTransform>();
    rt->rootCanvas_ = this;
    rt->Place();
}

void Canvas::OnEnable() {
    if (!ui_) ui_ = FindSystem<UiSystem>();
    if (ui_) ui_->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (ui_) ui_->RemoveCanvas(*this);
}

RectTransform& Canvas::rectTransform() const { return *GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const { return !rectTransform().parentRectTransform(); }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top instead of stopping at the first canvas found, so the last match is the
    // outermost.
    for (RectTransform* r = rectTransform().parentRectTransform(); r; r = r->parentRectTransform()) {
        if (Canvas* c = r->GetComponent<Canvas>()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // A nested canvas's own scaler is ignored.
    if (root != this) return root->scaleFactor();
    return scaler_ && scaler_->enabled() ? scaler_->ScaleFor(screenSize()) : 1.0f;
}

glm::vec2 Canvas::screenSize() const {
    const UiSystem* ui = ui_ ? ui_ : FindSystem<UiSystem>();
    return ui ? glm::vec2(ui->screenSize()) : glm::vec2(UiSystem::kDefaultScreenSize);
}

// A 1920 by 1080 window at scale 2 gives 960 by 540 units.
glm::vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

}  // namespace ic

/*
 * Combines a widget's own colour with two independent fades, a tint and an extra alpha. Nothing is
 * stepped each frame: a fade stores its ends and start time, and drawColor works out the present
 * value whenever it is asked.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ic {

void Graphic::Fields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    rect_ = GetComponent<RectTransform>();
    if (!rect_) rect_ = sceneObject().AddComponent<RectTransform>();
}

// Looks the component up when Awake has not cached it yet; the object must have one by then.
RectTransform& Graphic::rectTransform() const { return rect_ ? *rect_ : *GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return sceneObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(glm::vec2 screen) const { return rectTransform().ContainsScreenPoint(screen); }

Color Graphic::Fade::Now() const {
    // Covers instant fades and ones never begun, and keeps the division below from a zero
    // duration.
    if (duration <= 0.0f) return to;
    const double now = unscaled ? Time::unscaledTime() : Time::time();
    const float t = maths::Clamp01(static_cast<float>((now - start) / static_cast<double>(duration)));
    return Color::FromVec4(maths::Lerp(from.ToVec4(), to.ToVec4(), t));
}

void Graphic::Fade::Begin(const Color& target, float seconds, bool ignoreTimeScale) {
    // Must come first, as Now reads the fields set below. A fade from 1 to 0 interrupted halfway
    // goes on from 0.5 without a jump.
    from = Now();
    to = target;
    unscaled = ignoreTimeScale;
    start = unscaled ? Time::unscaledTime() : Time::time();
    duration = seconds;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
    tint_.Begin(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Only the alpha of this fade is read, so its white is a filler.
    alpha_.Begin({1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale);
}

Color Graphic::drawColor() const {
    const Color t = tint_.Now();
    const float extra = alpha_.Now().a;
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a * extra};
}

}  // namespace ic

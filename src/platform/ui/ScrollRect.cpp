/*
 * Scrolls a content rectangle behind a view by dragging, by wheel and by normalized position. The
 * handlers and setters move the content at once. LateUpdate then springs it back or lets it glide,
 * measures its speed during a drag, and reports changes once a frame. Offset holds the edge rule
 * they share, comparing the content's bounds with the view's in the view's own space. Between
 * frames velocity_ and lastPosition_ carry the motion on.
 */
#include "platform/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(ScrollRect);

namespace {

// Pulling past an edge moves the content less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize without reaching it: 100 past the edge of a 100-unit view
    // gives 100 * (1 - 1 / 1.55), about 35.
    const float k = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target that takes about smoothTime.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial that approximates exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        // The test serves both directions: above the target when rising, at or below it when
        // falling. Clearing the speed keeps the spring from carrying on past the stop.
        result = target;
        speed = 0.0f;
    }
    return result;
}

// In content units per second. Slower motion is cut to zero, as decay alone would keep LateUpdate
// moving the content by ever smaller steps.
constexpr float kStopSpeed = 1.0f;

}  // namespace

void ScrollRect::Fields(FieldVisitor& f) {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("scrollSensitivity", scrollSensitivity);
    f("onValueChanged", onValueChanged);
}

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }

UiRect ScrollRect::ViewBounds() const {
    const RectTransform* view = View();
    return view ? view->rect() : UiRect{};
}

UiRect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    if (!view || !content) return {};
    // Going through world corners takes in the content's own scale and rotation.
    const std::array<glm::vec3, 4> corners = content->GetWorldCorners();
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : corners) {
        const glm::vec2 p(view->transform().InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    UiRect bounds = UiRect::FromMinMax(lo, hi);
    // Content smaller than the view counts as view-sized, anchored by its pivot.
    const UiRect viewRect = ViewBounds();
    const glm::vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view 300 high and content 100 high with pivot y 1, the excess of 200 all goes
        // below, so the top edge stays where it was.
        const float excess = viewRect.size()[axis] - bounds.size()[axis];
        if (excess <= 0.0f) continue;
        if (axis == 0) {
            bounds.x -= excess * pivot.x;
            bounds.width = viewRect.width;
        } else {
            bounds.y -= excess * pivot.y;
            bounds.height = viewRect.height;
        }
    }
    return bounds;
}

// Returns the correction needed after moving the content by delta, or zero where it still covers
// the view. With a view of 0..100 and content of 0..300, a delta of 20 opens a gap at the low end
// and gives -20; a delta of -230 puts the high end at 70 and gives 30. Padded bounds are at least
// view-sized, so both ends can't be short at once.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float lo = bounds.min()[axis] + delta[axis];
        const float hi = bounds.max()[axis] + delta[axis];
        if (lo > view.min()[axis]) {
            offset[axis] = view.min()[axis] - lo;
        } else if (hi < view.max()[axis]) {
            offset[axis] = view.max()[axis] - hi;
        }
    }
    return offset;
}

// The caller must have checked content. An axis that is switched off keeps its present position.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    const glm::vec2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = View();
    if (event.button != PointerButton::Left || !content || !view) return;
    // If the pointer can't be mapped onto the view's plane, the drag doesn't start.
    if (!view->ScreenPointToLocalPoint(event.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    velocity_ = glm::vec2(0.0f);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = View();
    if (!dragging_ || event.button != PointerButton::Left || !content || !view) return;
    glm::vec2 local;
    if (!view->ScreenPointToLocalPoint(event.position, local)) return;
    // Measured from the start of the drag rather than added up per event, so errors and edge
    // corrections don't accumulate.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = Offset(position - content->anchoredPosition());
    // The full correction puts the content on the edge; Elastic then gives part of it back. Pulled
    // 100 beyond the edge of a 100-wide view, the content shows about 35 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const UiRect viewRect = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewRect.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewRect.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    // velocity_ is kept, so LateUpdate can let the content glide on from the drag's speed.
    if (event.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    // The wheel turned away from the player shows what is above: the content moves down.
    glm::vec2 delta(event.scrollDelta.x, -event.scrollDelta.y);
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic gets the full correction too: the wheel stops at the edge instead of stretching past
    // it.
    if (movementType != MovementType::Unrestricted) position += Offset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes over an axis only while it is out of bounds; within them it glides
            // or stops.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < kStopSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, a speed of 400 falls to 200 in half a second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    const glm::vec2 now = content->anchoredPosition();
    if (dragging_ && inertia && dt > 0.0f) {
        // Blends in the measured speed so that one uneven frame doesn't set the glide: at a dt of
        // 0.02 it counts for a fifth. It needs lastPosition_ from the previous frame, so that is
        // updated last.
        velocity_ = maths::Lerp(velocity_, (now - lastPosition_) / dt, dt * 10.0f);
    }
    // Compares positions, so moves made from code are reported as well. As now was read before the
    // call, a move made by a listener is noticed next frame.
    if (now != lastPosition_) onValueChanged.Invoke(normalizedPosition());
    lastPosition_ = now;
}

// 0 means the low edges meet, 1 the high edges. A view of 0..100 over content of -50..250 hides
// 200 and gives 50 / 200 = 0.25.
glm::vec2 ScrollRect::normalizedPosition() const {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        // Nothing is hidden, so the division is avoided and the side the content leans to decides
        // between 0 and 1.
        if (hidden <= 0.0f) {
            result[axis] = view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
        } else {
            result[axis] = (view.min()[axis] - bounds.min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    if (!content) return;
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's low edge 50 below
    // the view's. Values outside 0..1 aren't limited here.
    const float wantedMin = view.min()[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    const float move = wantedMin - bounds.min()[axis];
    if (std::abs(move) > 0.01f) {
        position[axis] += move;
        // Bypasses SetContentPosition, so code can also move an axis that is switched off for the
        // player.
        content->SetAnchoredPosition(position);
    }
    // Ends any glide, which would otherwise carry the content away from the position just set.
    velocity_[axis] = 0.0f;
}

}  // namespace ic

/*
 * Computes UI rectangles from anchors and keeps anchoredPosition and the Transform's local
 * position in step. Place does the syncing both ways: it first takes in any direct move of the
 * Transform, then writes the layout's position back. Setters therefore call it before and after a
 * change. Sizes are worked out afresh up the parent chain on each query, and the world and screen
 * queries place that chain first.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace ic {

IC_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& f) {
    f("anchorMin", anchorMin_);
    f("anchorMax", anchorMax_);
    f("pivot", pivot_);
    f("anchoredPosition", anchoredPosition_);
    f("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() { Place(); }

glm::vec2 RectTransform::anchoredPosition() const {
    Place();
    return anchoredPosition_;
}

// The first Place settles a pending move or change of parent against the old anchors. Left to the
// second, a change of parent would be read against the new ones and the rectangle wouldn't shift.
void RectTransform::SetAnchorMin(glm::vec2 v) {
    Place();
    anchorMin_ = v;
    Place();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    Place();
    anchorMax_ = v;
    Place();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Place();
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

void RectTransform::SetPivot(glm::vec2 v) {
    Place();
    pivot_ = v;
    Place();
}

// Without the first Place, a pending direct move would be added on top of v: a Transform moved by
// 5 and then set to 20 would end at 25.
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Place();
    anchoredPosition_ = v;
    Place();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    Place();
    sizeDelta_ = v;
    Place();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// Moves the lower-left corner and holds the upper-right one still. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 is a move of 20: the size becomes 80, the position 10, and the
// other edge stays at 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 move = v - offsetMin();
    Place();
    sizeDelta_ -= move;
    anchoredPosition_ += move * (glm::vec2(1.0f) - pivot_);
    Place();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 move = v - offsetMax();
    Place();
    sizeDelta_ += move;
    anchoredPosition_ += move * pivot_;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const glm::vec2 parent = parentRect().size();
    glm::vec2 delta = sizeDelta_;
    // The anchors already supply part of the size: in a parent 200 wide, anchors 0 and 0.25 give
    // 50, so a size of 120 needs a delta of 70.
    delta[i] = size - parent[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* parent = transform().parent();
    // The lookup is repeated when the parent changes, and also while no rectangle is held, so one
    // added to the parent later is still found.
    if (parent != parentSeen_ || (parent && !parentRect_)) {
        parentSeen_ = parent;
        parentRect_ = parent ? parent->sceneObject().GetComponent<RectTransform>() : nullptr;
    }
    return parentRect_.get();
}

bool RectTransform::DrivenByCanvas() const { return rootCanvas_ && !parentRectTransform(); }

UiRect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : UiRect{};
}

// A rectangle driven by a canvas ignores its anchors, pivot and sizeDelta. Otherwise a parent 200
// wide with anchors 0.25 and 0.75, sizeDelta 20 and pivot 0.5 gives 120, running from -60 to 60.
UiRect RectTransform::rect() const {
    glm::vec2 size;
    glm::vec2 pivot = pivot_;
    if (DrivenByCanvas()) {
        size = rootCanvas_->size();
        pivot = glm::vec2(0.5f);
    } else {
        size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Canvas* RectTransform::canvas() const { return sceneObject().GetComponentInParent<Canvas>(); }

// The point anchoredPosition is measured from: the pivot's fraction of the way between the
// anchors. For a parent from -100 to 100, anchors 0 and 0.5 lie at -100 and 0, and pivot 0.5 gives
// -50.
glm::vec2 RectTransform::Reference(const UiRect& parent) const {
    const glm::vec2 lo = parent.min() + anchorMin_ * parent.size();
    const glm::vec2 hi = parent.min() + anchorMax_ * parent.size();
    return lo + (hi - lo) * pivot_;
}

void RectTransform::PlaceCanvasRoot() const {
    Transform& t = transform();
    const glm::vec2 screen = rootCanvas_->screenSize();
    const float scale = rootCanvas_->scaleFactor();
    const glm::vec3 position(screen * 0.5f, t.localPosition().z);
    // Position and scale are written only when they differ, so a steady canvas leaves its
    // Transform untouched.
    if (t.localPosition() != position) t.SetLocalPosition(position);
    const glm::vec3 scale3(scale, scale, 1.0f);
    if (t.localScale() != scale3) t.SetLocalScale(scale3);
    // Reads back as what drives it: the screen's centre, the canvas's size.
    anchoredPosition_ = screen * 0.5f;
    placed_ = anchoredPosition_;
}

// On the first call placed_ is empty, so the stored anchoredPosition wins over whatever the
// Transform holds.
void RectTransform::Place() const {
    if (DrivenByCanvas()) {
        PlaceCanvasRoot();
        return;
    }
    Transform& t = transform();
    const glm::vec3 local = t.localPosition();
    const glm::vec2 at(local);
    const glm::vec2 reference = Reference(parentRect());
    // This must be tested before the plain move: placed_ belongs to the old parent's space, so its
    // difference from the new local position means nothing.
    if (placed_ && t.parent() != placedParent_) {
        anchoredPosition_ = at - reference;
    } else if (placed_ && at != *placed_) {
        anchoredPosition_ += at - *placed_;
    }
    placedParent_ = t.parent();
    const glm::vec2 wanted = reference + anchoredPosition_;
    if (wanted != at) t.SetLocalPosition(glm::vec3(wanted, local.z));
    placed_ = wanted;
}

void RectTransform::PlaceChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRectTransform()) chain.push_back(r);
    // Parents go first, because a child's world position depends on every Transform above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Place();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const UiRect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    PlaceChain();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

UiRect RectTransform::ScreenRect() const {
    const std::array<glm::vec3, 4> corners = GetWorldCorners();
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return UiRect::FromMinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    PlaceChain();
    // The screen ray looks along +z; meet it with the rectangle's plane (local z = 0).
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    // A w of 1 makes the first a point and a w of 0 makes the second a direction, which
    // translation doesn't affect.
    const glm::vec3 origin(toLocal * glm::vec4(screen, 0.0f, 1.0f));
    const glm::vec3 direction(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    if (std::abs(direction.z) < 1e-6f) return false;
    // Solves origin.z + t * direction.z = 0. A negative t is accepted, so the plane may lie on
    // either side of screen z 0.
    const float t = -origin.z / direction.z;
    local = glm::vec2(origin + direction * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // local is written only on success, so the order of the two tests matters.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

glm::vec2 RectTransform::LocalPointToScreen(glm::vec2 local) const {
    PlaceChain();
    return glm::vec2(transform().TransformPoint(glm::vec3(local, 0.0f)));
}

}  // namespace ic

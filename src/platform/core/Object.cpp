/*
 * Links an object to a counted anchor, made on first request, that can outlive it.
 */
#include "platform/core/Object.h"

#include "platform/core/Assert.h"

namespace ic {

Object::~Object() { Orphan(); }

Anchor* Object::GetAnchor() {
    // The count starts at 1 for the object's own hold, which Orphan gives back.
    if (!anchor_) anchor_ = new Anchor{this, 1};
    return anchor_;
}

void Object::Orphan() {
    if (!anchor_) return;
    anchor_->target = nullptr;
    anchors::Release(anchor_);
    anchor_ = nullptr;
}

namespace anchors {
void Release(Anchor* a) {
    IC_ASSERT(!a || a->holders > 0, "an anchor released more often than it was held");
    if (a && --a->holders == 0) delete a;
}
}  // namespace anchors

}  // namespace ic

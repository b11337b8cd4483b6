/*
 * Passes each public data field of the component and its nested records to a visitor under a fixed
 * key, and registers the component type. The same Fields functions serve whichever visitor is
 * given. Touch then follows the references that are set, directly, in lists and inside records,
 * and adds up sizes read from their targets.
 */
#include "AllFields.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace ic::fuzz {

void AllFields::Wheel::Fields(FieldVisitor& f) {
    f("radius", radius);
    f("driven", driven);
    f("hub", hub);
}

void AllFields::Axle::Fields(FieldVisitor& f) {
    f("left", left);
    f("right", right);
    f("ratios", ratios);
}

void AllFields::Fields(FieldVisitor& f) {
    f("flag", flag);
    f("count", count);
    f("speed", speed);
    f("distance", distance);
    f("label", label);
    f("uv", uv);
    f("offset", offset);
    f("bounds", bounds);
    f("turn", turn);
    f("tint", tint);
    f("mode", mode);
    f("target", target);
    f("point", point);
    f("partner", partner);
    f("points", points);
    f("wheels", wheels);
    f("gears", gears);
    f("axle", axle);
    f("stops", stops);
}

void AllFields::Touch() {
    size_t reached = 0;
    if (target) reached += target->name().size();
    if (point) reached += point->sceneObject().name().size();
    if (partner) reached += partner->label.size();
    for (const Ref<Transform>& p : points) {
        if (p) reached += static_cast<size_t>(p->childCount());
    }
    for (const Wheel& w : wheels) {
        if (w.hub) reached += static_cast<size_t>(w.hub->childCount());
    }
    for (const Wheel* w : {&axle.left, &axle.right}) {
        if (w->hub) reached += static_cast<size_t>(w->hub->childCount());
    }
    // The sum means nothing by itself; storing it in a member gives the reads above a result that
    // is kept.
    reached_ = reached;
}

IC_REGISTER_COMPONENT(AllFields);

}  // namespace ic::fuzz

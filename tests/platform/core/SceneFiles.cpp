/*
 * Hands each field a scene document may set to the visitor under its document key; awakeCount is
 * left out, so it never comes from a document.
 */
#include "SceneFiles.h"

#include "platform/core/ComponentRegistry.h"

namespace ic::test {

void Holder::Fields(FieldVisitor& f) {
    f("count", count);
    f("speed", speed);
    f("label", label);
    f("offset", offset);
    f("tint", tint);
    f("mode", mode);
    f("target", target);
    f("point", point);
    f("partner", partner);
    f("points", points);
    f("wheels", wheels);
}

IC_REGISTER_COMPONENT(Holder);

}  // namespace ic::test

/*
 * Registers the mask component and hands its two switches, by name, to a field visitor.
 */
#include "platform/ui/Mask.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(Mask);

void Mask::Fields(FieldVisitor& f) {
    f("showMaskGraphic", showMaskGraphic);
    f("clipToSprite", clipToSprite);
}

}  // namespace ic

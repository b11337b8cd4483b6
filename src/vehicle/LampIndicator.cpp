/*
 * Exposes a lamp's type, renderer and emission settings as named fields, and adds no behaviour of
 * its own.
 */
#include "vehicle/LampIndicator.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(LampIndicator);

void LampIndicator::Fields(FieldVisitor& f) {
    f("lampType", lampType);
    f("lampRenderer", lampRenderer);
    f("emissionColor", emissionColor);
    f("emissionIntensity", emissionIntensity);
}

}  // namespace ic

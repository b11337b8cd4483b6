/*
 * Registers the component and exposes its two fit modes as fields; it does no sizing itself.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fields(FieldVisitor& f) {
    f("horizontalFit", horizontalFit);
    f("verticalFit", verticalFit);
}

}  // namespace ic

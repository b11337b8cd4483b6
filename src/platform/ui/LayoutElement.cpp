/*
 * Registers the component and hands its three settings to a field visitor under the names written
 * here.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Fields(FieldVisitor& f) {
    f("ignoreLayout", ignoreLayout);
    f("preferredWidth", preferredWidth);
    f("preferredHeight", preferredHeight);
}

}  // namespace ic

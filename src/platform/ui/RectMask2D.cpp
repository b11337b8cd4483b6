/*
 * Registers the clipping component, which declares no fields of its own.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/ComponentRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(RectMask2D);

}  // namespace ic

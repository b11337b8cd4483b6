/*
 * Registers the marker component, which has no state or behaviour here.
 */
#include "driving/CommonOnScreenControl.h"

#include "platform/core/ComponentRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(CommonOnScreenControl);

}  // namespace ic

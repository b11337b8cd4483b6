/*
 * Registers the node marker, which adds no fields or behaviour of its own.
 */
#include "traffic/TrafficNode.h"

#include "platform/core/ComponentRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(TrafficNode);

}  // namespace ic

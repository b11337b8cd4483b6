/*
 * Registers the grid marker as a component; it has no behaviour.
 */
#include "world/CityGrid.h"

#include "platform/core/ComponentRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(CityGrid);

}  // namespace ic

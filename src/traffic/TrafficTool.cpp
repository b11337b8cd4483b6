/*
 * Registers the marker component and hands its one count to the field visitor.
 */
#include "traffic/TrafficTool.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(TrafficTool);

void TrafficTool::Fields(FieldVisitor& f) { f("trafficCount", trafficCount); }

}  // namespace ic

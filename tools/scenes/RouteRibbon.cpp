#include "scenes/RouteRibbon.h"

namespace ic::author {

GPSRoute* AddRouteRibbon() { return nullptr; }

}  // namespace ic::author

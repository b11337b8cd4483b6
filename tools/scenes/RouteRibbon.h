#pragma once

namespace ic {
class GPSRoute;
}

namespace ic::author {

// The route ribbon with its arrows, at the world origin as it must stand; none until it exists.
GPSRoute* AddRouteRibbon();

}  // namespace ic::author

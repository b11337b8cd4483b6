#pragma once

namespace ic::author {

struct AuthoringContext;

// The GPS route's looks, made in code: the translucent ribbon with chevrons
// pointing the way, and the flat arrow template the route places along it.
class RouteLooks {
public:
    static constexpr const char* kRibbon = "Route/Ribbon";
    static constexpr const char* kArrowPaint = "Route/ArrowPaint";
    static constexpr const char* kArrowMesh = "Route/ArrowMesh";
    // Points along its own +Z, lying flat, facing up.
    static constexpr const char* kArrow = "Route/Arrow";

    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author

#pragma once

#include <string>

namespace ic::author {

struct AuthoringContext;

// The driving scenes: "Play", and "Extreme", its harder twin on the same cities.
class DrivingScene {
public:
    struct Variant {
        std::string sceneName;
    };
    static Variant Play() { return {"Play"}; }
    static Variant Extreme() { return {"Extreme"}; }

    static bool Build(AuthoringContext& context, const Variant& variant);
};

}  // namespace ic::author

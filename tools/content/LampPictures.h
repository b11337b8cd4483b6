#pragma once

#include <string>
#include <vector>

namespace ic::author {

struct AuthoringContext;

// The lamp and horn button pictures of the driving screen (resources/UI/Lamp*.png):
// a white symbol on a dark disc, so that tinting the button colours the symbol.
class LampPictures {
public:
    static constexpr const char* kHeadLamp = "UI/LampHead";
    static constexpr const char* kHighBeam = "UI/LampHighBeam";
    static constexpr const char* kSignalLeft = "UI/LampSignalLeft";
    static constexpr const char* kSignalRight = "UI/LampSignalRight";
    static constexpr const char* kHazard = "UI/LampHazard";
    static constexpr const char* kHorn = "UI/LampHorn";

    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author

#pragma once

#include <string>

namespace ic::author {

struct AuthoringContext;

// The world's textures and materials, painted by code: asphalt with edge lines,
// the painted centre line, dirt, grass, distant hills, water, facades, concrete,
// fences, lamp posts. Saved as "World/..." materials.
class WorldLooks {
public:
    static bool Build(AuthoringContext& context);

    static constexpr const char* kAsphalt = "World/Asphalt";
    static constexpr const char* kCentreLine = "World/CentreLine";
    static constexpr const char* kDirt = "World/Dirt";
    static constexpr const char* kGrass = "World/Grass";
    static constexpr const char* kHills = "World/Hills";
    static constexpr const char* kWater = "World/Water";
    static constexpr const char* kFacade = "World/Facade";
    static constexpr const char* kConcrete = "World/Concrete";
    static constexpr const char* kParkLawn = "World/ParkLawn";
    static constexpr const char* kFence = "World/Fence";
    static constexpr const char* kMetal = "World/Metal";
    static constexpr const char* kLampGlow = "World/LampGlow";
    static constexpr const char* kRailBed = "World/RailBed";
};

}  // namespace ic::author

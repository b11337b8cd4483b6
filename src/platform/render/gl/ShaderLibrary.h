#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/gl/GlProgram.h"

namespace ic {

// What a mesh program variant has compiled in.
enum ShaderFeature : uint32_t {
    kFeatureBaseMap = 1u << 0,
    kFeatureAlphaClip = 1u << 1,
    kFeatureShadows = 1u << 2,
    kFeatureVertexColor = 1u << 3,
    // Lit only: the sun gives no light (night), so its term is left out.
    kFeatureNoSun = 1u << 4,
    kFeatureEmission = 1u << 5,
    kFeatureEmissionMap = 1u << 6,
    kFeatureFogLinear = 1u << 7,
    kFeatureSpecular = 1u << 8,
    kFeatureFogExp = 1u << 9,
    kFeatureFogExp2 = 1u << 10,
    kFeatureFog = kFeatureFogLinear | kFeatureFogExp | kFeatureFogExp2,
    // Unlit only: the fog colour alone, for draws wholly beyond linear fog's end.
    kFeatureFogOnly = 1u << 11,
};

// Lit only: how many point and spot lights the variant adds up (0 to
// kMaxObjectLights), held in the feature bits from here up.
inline constexpr int kLightCountShift = 12;
inline constexpr uint32_t LightCountFeature(int count) { return static_cast<uint32_t>(count) << kLightCountShift; }

// The built-in programs of one GL context, each variant compiled on first use.
class ShaderLibrary {
public:
    GlProgram& Lit(uint32_t features);
    // Takes the base map, alpha clip, vertex colour and fog (and fog only) features.
    GlProgram& Unlit(uint32_t features);
    GlProgram& Shadow();
    GlProgram& Sky();
    GlProgram& Stretch();
    GlProgram& Particle();
    GlProgram& LightPool();
    GlProgram& Ui();

private:
    std::map<uint32_t, std::unique_ptr<GlProgram>> lit_, unlit_;
    std::unique_ptr<GlProgram> shadow_, sky_, stretch_, particle_, lightPool_, ui_;
};

}  // namespace ic

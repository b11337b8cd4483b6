#pragma once

#include <string_view>

namespace ic {

// GLSL bodies of the built-in programs (GlProgram puts the version header in
// front). They use nothing GLSL ES 3.00 lacks.
namespace shader_sources {

// Up to this many point and spot lights shade one object.
inline constexpr int kMaxObjectLights = 8;

extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kUnlitFragment;
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
extern const std::string_view kLightPoolVertex;
extern const std::string_view kLightPoolFragment;
extern const std::string_view kStretchVertex;
extern const std::string_view kStretchFragment;
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace shader_sources
}  // namespace ic

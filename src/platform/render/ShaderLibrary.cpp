/*
 * Compiles the built-in programs on demand and keeps them for the library's lifetime. Mesh
 * programs come in variants: the feature bits serve both as the cache key and as the list of
 * #define lines put into the source. The other programs have a single form and one slot each. As
 * compiling happens inside the request, the GL context has to be current whenever a program is
 * asked for.
 */
#include "platform/render/ShaderLibrary.h"

#include <string>
#include <utility>

#include "platform/render/ShaderSources.h"

namespace ic {
namespace {

GlProgram& Get(std::unique_ptr<GlProgram>& slot, std::string_view label, std::string_view vertex,
               std::string_view fragment) {
    if (!slot) slot = std::make_unique<GlProgram>(label, vertex, fragment);
    return *slot;
}

// Base map, shadows and two lights make 1 + 4 + (2 << 12) = 8197, which gives IC_BASE_MAP,
// IC_SHADOWS and IC_LIGHT_COUNT 2.
std::string Defines(uint32_t features) {
    static constexpr std::pair<uint32_t, const char*> kNames[] = {
        {kFeatureBaseMap, "IC_BASE_MAP"},       {kFeatureAlphaClip, "IC_ALPHA_CLIP"},
        {kFeatureShadows, "IC_SHADOWS"},        {kFeatureVertexColor, "IC_VERTEX_COLOR"},
        {kFeatureEmission, "IC_EMISSION"},      {kFeatureEmissionMap, "IC_EMISSION_MAP"},
        {kFeatureFog, "IC_FOG"},                {kFeatureFogLinear, "IC_FOG_LINEAR"},
        {kFeatureFogExp, "IC_FOG_EXP"},         {kFeatureFogExp2, "IC_FOG_EXP2"},
        {kFeatureFogOnly, "IC_FOG_ONLY"},       {kFeatureSpecular, "IC_SPECULAR"},
    };
    std::string defines;
    for (const auto& [feature, name] : kNames) {
        // kFeatureFog covers three bits, so any fog mode defines IC_FOG along with its own name.
        if (features & feature) defines += std::string("#define ") + name + " 1\n";
    }
    // A count of zero defines nothing, so the shader's #ifdef drops the light arrays and loop
    // altogether.
    if (const uint32_t lights = features >> kLightCountShift) {
        defines += "#define IC_LIGHT_COUNT " + std::to_string(lights) + "\n";
    }
    return defines;
}

GlProgram& Variant(std::map<uint32_t, std::unique_ptr<GlProgram>>& variants, uint32_t features,
                   std::string_view label, std::string_view vertex, std::string_view fragment) {
    // The lookup adds an empty slot for a new key, and the test below fills it.
    std::unique_ptr<GlProgram>& slot = variants[features];
    if (!slot) slot = std::make_unique<GlProgram>(label, vertex, fragment, Defines(features));
    return *slot;
}

}  // namespace

using namespace shader_sources;

GlProgram& ShaderLibrary::Lit(uint32_t features) { return Variant(lit_, features, "Lit", kLitVertex, kLitFragment); }

GlProgram& ShaderLibrary::Unlit(uint32_t features) {
    // Bits this shader doesn't read are masked off before the lookup, so draws that differ only in
    // lights or shadows share one program: 8197 becomes 1.
    constexpr uint32_t kUsed = kFeatureBaseMap | kFeatureAlphaClip | kFeatureFog | kFeatureFogOnly | kFeatureVertexColor;
    return Variant(unlit_, features & kUsed, "Unlit", kLitVertex, kUnlitFragment);
}
GlProgram& ShaderLibrary::Shadow() { return Get(shadow_, "Shadow", kShadowVertex, kShadowFragment); }
GlProgram& ShaderLibrary::Sky() { return Get(sky_, "Sky", kSkyVertex, kSkyFragment); }
GlProgram& ShaderLibrary::Stretch() { return Get(stretch_, "Stretch", kStretchVertex, kStretchFragment); }
GlProgram& ShaderLibrary::Particle() { return Get(particle_, "Particle", kParticleVertex, kParticleFragment); }
GlProgram& ShaderLibrary::LightPool() { return Get(lightPool_, "LightPool", kLightPoolVertex, kLightPoolFragment); }
GlProgram& ShaderLibrary::Ui() { return Get(ui_, "UI", kUiVertex, kUiFragment); }

}  // namespace ic

/*
 * Builds shader programs on first request and keeps them for as long as the library lives. Passes
 * with one fixed shader go through Get, which fills a single slot. Lit and unlit meshes go through
 * Variant, which keeps one program per feature mask and turns the mask into preprocessor lines
 * with Defines. Callers receive references to programs the library owns.
 */
#include "platform/render/gl/ShaderLibrary.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/gl/ShaderSources.h"

namespace ic {
namespace {

using Names = std::initializer_list<std::string_view>;

// A stage's files of shaders/, shared pieces first.
std::vector<shader_sources::ShaderFile> Files(Names names) {
    std::vector<shader_sources::ShaderFile> files;
    // Keeps the order of the names, which matters because GLSL needs a declaration ahead of its
    // use.
    for (std::string_view name : names) files.push_back(shader_sources::File(name));
    return files;
}

GlProgram& Get(std::unique_ptr<GlProgram>& slot, std::string_view label, Names vertex, Names fragment) {
    if (!slot) slot = std::make_unique<GlProgram>(label, Files(vertex), Files(fragment));
    return *slot;
}

// Writes one line per set bit that has a name in the table. A new feature needs an entry here, or
// its bit makes a separate program with the same source.
std::string Defines(uint32_t features) {
    static constexpr std::pair<uint32_t, const char*> kNames[] = {
        {kFeatureBaseMap, "IC_BASE_MAP"},       {kFeatureAlphaClip, "IC_ALPHA_CLIP"},
        {kFeatureShadows, "IC_SHADOWS"},        {kFeatureVertexColor, "IC_VERTEX_COLOR"},
        {kFeatureEmission, "IC_EMISSION"},      {kFeatureEmissionMap, "IC_EMISSION_MAP"},
        {kFeatureFog, "IC_FOG"},                {kFeatureFogLinear, "IC_FOG_LINEAR"},
        {kFeatureFogExp, "IC_FOG_EXP"},         {kFeatureFogExp2, "IC_FOG_EXP2"},
        {kFeatureFogOnly, "IC_FOG_ONLY"},       {kFeatureSpecular, "IC_SPECULAR"},
        {kFeatureNoSun, "IC_NO_SUN"},
    };
    std::string defines;
    for (const auto& [feature, name] : kNames) {
        if (features & feature) defines += std::string("#define ") + name + " 1\n";
    }
    // Everything from kLightCountShift upwards is read as one number, so a feature flag must stay
    // below that bit. A value of 2 there gives IC_LIGHT_COUNT 2, and 0 leaves the name undefined.
    if (const uint32_t lights = features >> kLightCountShift) {
        defines += "#define IC_LIGHT_COUNT " + std::to_string(lights) + "\n";
    }
    return defines;
}

GlProgram& Variant(std::map<uint32_t, std::unique_ptr<GlProgram>>& variants, uint32_t features,
                   std::string_view label, std::string_view fragment) {
    // Indexing adds an empty slot for a new mask, which is filled just below. The map holds
    // pointers, and its entries stay put, so references returned earlier survive later additions.
    std::unique_ptr<GlProgram>& slot = variants[features];
    if (!slot) {
        slot = std::make_unique<GlProgram>(label, Files({"mesh.vert.glsl"}),
                                           Files({"fog_modes.glsl", "fog_compiled.glsl", fragment}),
                                           Defines(features));
    }
    return *slot;
}

}  // namespace

GlProgram& ShaderLibrary::Lit(uint32_t features) { return Variant(lit_, features, "Lit", "lit.frag.glsl"); }

GlProgram& ShaderLibrary::Unlit(uint32_t features) {
    // Other bits are dropped before the lookup, so two requests that differ only in the shadow bit
    // share one program instead of compiling it twice.
    constexpr uint32_t kUsed = kFeatureBaseMap | kFeatureAlphaClip | kFeatureFog | kFeatureFogOnly | kFeatureVertexColor;
    return Variant(unlit_, features & kUsed, "Unlit", "unlit.frag.glsl");
}
GlProgram& ShaderLibrary::Shadow() { return Get(shadow_, "Shadow", {"shadow.vert.glsl"}, {"shadow.frag.glsl"}); }
GlProgram& ShaderLibrary::Sky() {
    return Get(sky_, "Sky", {"screen_triangle.glsl", "sky.vert.glsl"}, {"sky.frag.glsl"});
}
GlProgram& ShaderLibrary::Stretch() {
    return Get(stretch_, "Stretch", {"screen_triangle.glsl", "stretch.vert.glsl"}, {"stretch.frag.glsl"});
}
// One program serves all particle draws, so what differs between systems reaches it as uniforms,
// not as defines.
GlProgram& ShaderLibrary::Particle() {
    return Get(particle_, "Particle", {"particle.vert.glsl"},
               {"fog_modes.glsl", "fog_by_uniform.glsl", "particle.frag.glsl"});
}
GlProgram& ShaderLibrary::LightPool() {
    return Get(lightPool_, "LightPool", {"light_pool.vert.glsl"},
               {"fog_modes.glsl", "fog_by_uniform.glsl", "light_pool.frag.glsl"});
}
GlProgram& ShaderLibrary::Ui() { return Get(ui_, "UI", {"ui.vert.glsl"}, {"ui.frag.glsl"}); }

}  // namespace ic

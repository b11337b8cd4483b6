/*
 * Holds the fixed table of built-in shaders as compile-time data: for each one its name, queue,
 * properties with defaults, and main colour and texture names. Lookups walk these small arrays and
 * return pointers into them, which stay valid for the whole run and need no freeing. No GL work
 * happens here.
 */
#include "platform/render/Shader.h"

#include <array>

namespace ic {
namespace {

using T = ShaderPropertyType;

// White leaves a product unchanged and black adds nothing, so an unset property has no effect on
// the picture.
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kBlack{0, 0, 0, 0};

// _Surface: 0 opaque, 1 transparent (alpha blended). _Cull: 0 none, 2 back faces.
constexpr std::array kLit{
    ShaderProperty{"_BaseColor", T::Color, kWhite},
    ShaderProperty{"_BaseMap", T::Texture, kWhite},
    ShaderProperty{"_EmissionColor", T::Color, kBlack},
    ShaderProperty{"_EmissionMap", T::Texture, kWhite},
    ShaderProperty{"_Smoothness", T::Float, {0.5f, 0, 0, 0}},
    ShaderProperty{"_Metallic", T::Float, {0, 0, 0, 0}},
    ShaderProperty{"_Cutoff", T::Float, {0.5f, 0, 0, 0}},
    ShaderProperty{"_Surface", T::Float, {0, 0, 0, 0}},
    ShaderProperty{"_Cull", T::Float, {2, 0, 0, 0}},
};

// A subset of the Lit properties with the same names and defaults, leaving out those that only
// matter under light.
constexpr std::array kUnlit{
    ShaderProperty{"_BaseColor", T::Color, kWhite},
    ShaderProperty{"_BaseMap", T::Texture, kWhite},
    ShaderProperty{"_Cutoff", T::Float, {0.5f, 0, 0, 0}},
    ShaderProperty{"_Surface", T::Float, {0, 0, 0, 0}},
    ShaderProperty{"_Cull", T::Float, {2, 0, 0, 0}},
};

// A procedural sky: a gradient from the horizon to the zenith, the ground
// below, and a sun disc towards the sun light.
constexpr std::array kSky{
    ShaderProperty{"_Tint", T::Color, {0.5f, 0.5f, 0.5f, 1}},
    ShaderProperty{"_Exposure", T::Float, {1.3f, 0, 0, 0}},
    ShaderProperty{"_SunSize", T::Float, {0.04f, 0, 0, 0}},
    ShaderProperty{"_AtmosphereThickness", T::Float, {1, 0, 0, 0}},
    ShaderProperty{"_GroundColor", T::Color, {0.369f, 0.349f, 0.341f, 1}},
};

// _Blend: 0 alpha blended, 1 additive.
constexpr std::array kParticle{
    ShaderProperty{"_BaseColor", T::Color, kWhite},
    ShaderProperty{"_BaseMap", T::Texture, kWhite},
    ShaderProperty{"_Blend", T::Float, {0, 0, 0, 0}},
};

constexpr std::array kUi{
    ShaderProperty{"_Color", T::Color, kWhite},
    ShaderProperty{"_MainTex", T::Texture, kWhite},
};

// The pool's shape on the ground: a picture (white = full light) stretched over its disc.
constexpr std::array kLightPool{
    ShaderProperty{"_Color", T::Color, kWhite},
    ShaderProperty{"_MainTex", T::Texture, kWhite},
};

// Lit has to stay first, because Default returns element 0. The main property names have to match
// entries in the shader's own array for FindProperty to find them.
constexpr std::array kShaders{
    Shader("Lit", RenderQueue::Geometry, kLit, "_BaseColor", "_BaseMap"),
    Shader("Unlit", RenderQueue::Geometry, kUnlit, "_BaseColor", "_BaseMap"),
    Shader("Sky", RenderQueue::Background, kSky, "", ""),
    Shader("Particle", RenderQueue::Transparent, kParticle, "_BaseColor", "_BaseMap"),
    Shader("UI", RenderQueue::Overlay, kUi, "_Color", "_MainTex"),
    Shader("LightPool", RenderQueue::Transparent, kLightPool, "_Color", "_MainTex"),
};

}  // namespace

// Names are compared exactly, including case, and an unknown one gives null; falling back to
// Default is left to the caller.
const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : kShaders) {
        if (shader.name() == name) return &shader;
    }
    return nullptr;
}

const Shader& Shader::Default() { return kShaders[0]; }

// Null means the shader has no such property, which callers have to check before reading a
// default.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& p : properties_) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

}  // namespace ic

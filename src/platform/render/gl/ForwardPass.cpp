/*
 * Draws lists of mesh items with OpenGL, either shaded or as depth only for a shadow map. For each
 * item, Draw decides whether lighting is worth computing, Prepare picks a program compiled for
 * just the features needed and sets its uniforms, and Submit issues the call. To avoid repeated
 * state changes, the pass remembers the current program, the bound material, and which view and
 * material each program last received. Draw forgets the program and materials at its start, since
 * other passes may have changed the context in between.
 */
#include "platform/render/gl/ForwardPass.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ViewLighting.h"

namespace ic {
namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The value is a float holding a small whole number, so it is compared at the halves: 0 culls
// nothing, 1 front faces, 2 back faces.
void SetCulling(float cull) {
    if (cull < 0.5f) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull < 1.5f ? GL_FRONT : GL_BACK);
}

bool IsLit(const Material& material) { return material.shader().name() == "Lit"; }

// The fog mode (ViewLighting::fog.x) as it is compiled in.
uint32_t FogFeature(float mode) {
    // Modes are told apart at the halves as well: 0 is no fog, 1 linear, 2 exponential, 3
    // exponential squared.
    if (mode < 0.5f) return 0;
    if (mode < 1.5f) return kFeatureFogLinear;
    return mode < 2.5f ? kFeatureFogExp : kFeatureFogExp2;
}

float Smoothness(const Material& material) { return std::clamp(material.GetFloat("_Smoothness"), 0.0f, 1.0f); }
// Grows exponentially: smoothness 0 gives 2, 0.5 gives 64 and 1 gives 2048.
float Shininess(float smoothness) { return std::exp2(10.0f * smoothness + 1.0f); }
// Normalises the highlight's energy over its shininess.
float HighlightScale(float shininess) { return (shininess + 8.0f) * 0.0398f; }
float Largest(const Color& c) { return std::max({c.r, c.g, c.b}); }

// The most this draw's point and spot lights can shine on any part of it,
// summed: the shader's falloff never exceeds the inverse square.
float LightsReach(const DrawItem& item) {
    float sum = 0.0f;
    for (int i = 0; i < item.lightCount; ++i) {
        const Light& light = *item.lights[static_cast<size_t>(i)];
        // The lower bound keeps the division finite when the distance is zero. A white light of
        // intensity 2 that is 4 units away adds 2 / 16 = 0.125.
        const float d2 = std::max(item.bounds.SqrDistance(light.transform().position()), 1e-4f);
        sum += Largest(light.color) * std::max(light.intensity, 0.0f) / d2;
    }
    return sum;
}

// The most the highlights and the sky's reflection can add to a channel of this draw.
float SpecularReach(const DrawItem& item, const ViewLighting& lighting) {
    const Material& material = *item.material;
    const float smoothness = Smoothness(material);
    const char* colourName = material.HasColor("_BaseColor") ? "_BaseColor" : "_Color";
    // Taken as at least 1, so a dark material colour doesn't lower the estimate.
    const float base = std::max(1.0f, Largest(material.GetColor(colourName)));
    const float metallic = material.GetFloat("_Metallic");
    // Goes from 0.04 for a non-metal to the base colour for a full metal, then scales with
    // smoothness; at smoothness 0 the whole estimate is zero.
    const float tint = (0.04f + (base - 0.04f) * metallic) * smoothness;
    const float radiance = Largest(lighting.environment.sunColor) + LightsReach(item);
    // For a non-metal of smoothness 0.1 under radiance 1, tint is 0.004, shininess 4 and the scale
    // about 0.478, so the highlight is about 0.0019. That is below 1/255, about 0.0039, but a sky
    // of 0.5 adds 0.005 and takes the sum over it.
    const float highlight = tint * HighlightScale(Shininess(smoothness)) * radiance;
    const float sky = std::max(Largest(item.reflectSky), Largest(item.reflectGround));
    return highlight + std::max(tint, smoothness) * smoothness * sky;
}

// Rough surfaces gain less than a step of an 8-bit target from highlights
// and reflections: they are shaded without.
bool NeedsSpecular(const DrawItem& item, const ViewLighting& lighting) {
    return lighting.specular && SpecularReach(item, lighting) >= 1.0f / 255.0f;
}

}  // namespace

// Falls back to `white_` when the material has no such texture, so a texture left by an earlier
// material isn't sampled.
void ForwardPass::BindTexture(const Material& material, const char* name, GLenum unit) {
    const std::shared_ptr<Texture> texture = material.GetTexture(name);
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture ? gpu_.Texture(*texture) : white_);
}

void ForwardPass::BindMaterial(const Material& material) {
    BindTexture(material, material.HasTexture("_BaseMap") ? "_BaseMap" : "_MainTex", GL_TEXTURE0);
    BindTexture(material, "_EmissionMap", GL_TEXTURE1);
    // Materials without the property cull back faces.
    SetCulling(material.HasFloat("_Cull") ? material.GetFloat("_Cull") : 2.0f);
}

// Sets the uniforms that come from the material alone. They stay in the program object, so Prepare
// calls this only when the program last held another material or view.
void ForwardPass::ApplyMaterial(GlProgram& program, const Material& material, bool lit) {
    const char* baseName = material.HasTexture("_BaseMap") ? "_BaseMap" : "_MainTex";
    const char* colourName = material.HasColor("_BaseColor") ? "_BaseColor" : "_Color";
    program.Set("u_baseColor", Rgba(material.GetColor(colourName)));
    program.Set("u_baseST", glm::vec4(material.GetTextureScale(baseName), material.GetTextureOffset(baseName)));
    program.Set("u_cutoff", material.GetFloat("_Cutoff"));
    if (!lit) return;
    program.Set("u_emission", Rgb(material.GetColor("_EmissionColor")));
    program.Set("u_emissionST",
                glm::vec4(material.GetTextureScale("_EmissionMap"), material.GetTextureOffset("_EmissionMap")));
    const float smoothness = Smoothness(material);
    const float shininess = Shininess(smoothness);
    program.Set("u_smoothness", smoothness);
    program.Set("u_shininess", shininess);
    program.Set("u_highlightScale", HighlightScale(shininess));
    program.Set("u_metallic", material.GetFloat("_Metallic"));
}

// An item hidden entirely by fog is drawn unlit, because its lighting would not show.
bool ForwardPass::Shaded(const DrawItem& item, const ViewLighting& lighting) {
    return IsLit(*item.material) && !lighting.FullyFogged(item.bounds);
}

// Builds the feature bits for the item, fetches the matching program, and brings that program and
// the context up to date. The returned program is in use and lacks only the per-object uniforms,
// which Draw sets.
GlProgram& ForwardPass::Prepare(const DrawItem& item, const ViewLighting& lighting, bool lit) {
    const Material& material = *item.material;
    uint32_t features = 0;
    const char* baseName = material.HasTexture("_BaseMap") ? "_BaseMap" : "_MainTex";
    if (material.GetTexture(baseName)) features |= kFeatureBaseMap;
    if (material.IsKeywordEnabled("_ALPHATEST_ON")) features |= kFeatureAlphaClip;
    features |= FogFeature(lighting.fog.x);
    // Colours count only when there is one per vertex; the second test keeps an empty mesh, where
    // 0 equals 0, from passing.
    if (item.mesh->colors().size() == item.mesh->vertices().size() && item.mesh->vertexCount() > 0) {
        features |= kFeatureVertexColor;
    }
    // A Lit material gets here unlit only when Shaded found it fully fogged.
    if (!lit && IsLit(material)) features |= kFeatureFogOnly;
    if (lit) {
        if (item.receiveShadows && lighting.ShadowsReach(item.bounds)) features |= kFeatureShadows;
        if (!lighting.environment.sunShines()) features |= kFeatureNoSun;
        // The light count is part of the program choice, so items with different counts may use
        // different programs.
        features |= LightCountFeature(item.lightCount);
        if (NeedsSpecular(item, lighting)) features |= kFeatureSpecular;
        if (material.IsKeywordEnabled("_EMISSION")) {
            features |= kFeatureEmission;
            if (material.GetTexture("_EmissionMap")) features |= kFeatureEmissionMap;
        }
    }
    GlProgram& program = lit ? shaders_.Lit(features) : shaders_.Unlit(features);
    if (&program != current_) {
        program.Use();
        current_ = &program;
    }
    ProgramState& state = state_[&program];
    // Each program has its own uniforms, so each needs the view's values once per view. Clearing
    // the material makes the next test send that again too.
    if (state.view != view_) {
        lighting.Apply(program);
        state.view = view_;
        state.material = nullptr;
    }
    if (state.material != &material) {
        ApplyMaterial(program, material, lit);
        state.material = &material;
    }
    // Textures and culling are the context's, not the program's.
    if (bound_ != &material) {
        BindMaterial(material);
        bound_ = &material;
    }
    return program;
}

// Issues the draw for one item and counts it. Returns false, with nothing drawn or counted, if the
// mesh has no buffers, the sub-mesh doesn't exist or the range is empty.
bool ForwardPass::Submit(const DrawItem& item, RenderStats& stats) {
    const std::optional<GpuResources::MeshBuffers> buffers = gpu_.Mesh(*item.mesh);
    if (!buffers || item.subMesh >= static_cast<int>(buffers->subMeshes->size())) return false;
    const GpuResources::SubMeshRange& range = (*buffers->subMeshes)[static_cast<size_t>(item.subMesh)];
    const uintptr_t indexSize = buffers->indexType == GL_UNSIGNED_INT ? 4 : 2;
    // An item with an index count draws only that part, as for the visible range of a batch; zero
    // means the whole sub-mesh.
    const GLsizei count = item.indexCount ? static_cast<GLsizei>(item.indexCount) : range.count;
    if (count <= 0) return false;
    // GL wants the offset in bytes: first index 300 with 16-bit indices lies 600 bytes past the
    // start of the sub-mesh.
    const uintptr_t offset = range.offsetBytes + item.firstIndex * indexSize;
    glBindVertexArray(buffers->vao);
    glDrawElements(GL_TRIANGLES, count, buffers->indexType, reinterpret_cast<const void*>(offset));
    ++stats.drawCalls;
    stats.triangles += count / 3;
    unflushedTriangles_ += count / 3;
    if (item.fromBatch) ++stats.batchDraws;
    return true;
}

void ForwardPass::Draw(const std::vector<DrawItem>& items, const ViewLighting& lighting, bool transparent,
                       RenderStats& stats) {
    if (items.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Transparent items are still tested against depth but don't write it, so they can't hide
    // other transparent surfaces drawn after them.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Units 0 and 1 belong to the material's textures, so the shadow map can stay bound on unit 2
    // for the whole list.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);
    // Another pass may have used a program since; materials are bound again.
    current_ = nullptr;
    bound_ = nullptr;
    // Programs are compared by material address, which doesn't reveal edited values; clearing it
    // sends materials afresh in each pass.
    for (auto& [program, state] : state_) state.material = nullptr;

    // Sized for the most lights one object may have; `lightCount` must not exceed that.
    glm::vec4 lightPos[kMaxObjectLights];
    glm::vec4 lightColor[kMaxObjectLights];
    glm::vec4 lightSpot[kMaxObjectLights];
    for (const DrawItem& item : items) {
        const bool lit = Shaded(item, lighting);
        GlProgram& program = Prepare(item, lighting, lit);
        program.Set("u_model", item.model);
        if (lit) {
            program.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
            program.Set("u_reflectSky", Rgb(item.reflectSky));
            program.Set("u_reflectGround", Rgb(item.reflectGround));
            for (int i = 0; i < item.lightCount; ++i) {
                const Light& light = *item.lights[static_cast<size_t>(i)];
                const float range = std::max(light.range, 1e-3f);
                // The inverse squared range travels in w, so range 10 gives 0.01. The minimum
                // above avoids a division by zero.
                lightPos[i] = glm::vec4(light.transform().position(), 1.0f / (range * range));
                lightColor[i] = glm::vec4(Rgb(light.color) * light.intensity, 0.0f);
                // `spotAngle` is the full cone, hence the half: 60 degrees gives cos 30, about
                // 0.866.
                const float cosOuter = std::cos(glm::radians(light.spotAngle * 0.5f));
                // Lights other than spots get -2, which is below any cosine, so no direction falls
                // outside their cone.
                lightSpot[i] = light.type == LightType::Spot ? glm::vec4(light.direction(), cosOuter)
                                                             : glm::vec4(0, 0, 1, -2.0f);
            }
            if (item.lightCount > 0) {
                program.SetArray("u_lightPos", lightPos, item.lightCount);
                program.SetArray("u_lightColor", lightColor, item.lightCount);
                program.SetArray("u_lightSpot", lightSpot, item.lightCount);
            }
        }
        Submit(item, stats);
        FlushNowAndThen();
    }
    // Depth writes are turned back on because glClear obeys the depth mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The triangle count carries over between Draw and DrawDepth, so many small lists also add up to a
// flush.
void ForwardPass::FlushNowAndThen() {
    // A software rasteriser starts on what was flushed while we go on
    // with the next vertices, so large frames are handed over in parts.
    if (!splitFrames_ || unflushedTriangles_ < kTrianglesPerFlush) return;
    glFlush();
    unflushedTriangles_ = 0;
}

// Draws the items into the shadow map with a single program that needs only the light's matrix and
// each model matrix. The culling set here replaces the material's, which is fine for a later Draw
// because it clears `bound_` and so sets culling again.
void ForwardPass::DrawDepth(const std::vector<DrawItem>& items, const glm::mat4& lightViewProjection,
                            RenderStats& stats) {
    GlProgram& program = shaders_.Shadow();
    program.Use();
    current_ = &program;
    program.Set("u_lightViewProj", lightViewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const DrawItem& item : items) {
        // Two-sided casters keep their back faces, so a thin sheet casts a shadow whichever side
        // faces the light.
        if (item.shadows == ShadowCastingMode::TwoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        program.Set("u_model", item.model);
        // Submit has already added the call to `drawCalls`; this counts the shadow share, leaving
        // out skipped items.
        if (Submit(item, stats)) ++stats.shadowCasterDraws;
        FlushNowAndThen();
    }
}

}  // namespace ic

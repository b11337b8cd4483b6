/*
 * Draws lists of DrawItems with OpenGL, either shaded (Draw) or as depth seen from a light
 * (DrawDepth). For each shaded item, Prepare picks a shader variant from the material, mesh and
 * view, and brings its uniforms up to date; Draw then adds the per-object values and Submit issues
 * the call. Both paths share Submit, the record of the program in use and the count of triangles
 * not yet flushed. The framebuffer and viewport are the caller's to set.
 */
#include "platform/render/ForwardPass.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Texture.h"
#include "platform/render/ViewLighting.h"

namespace ic {
namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The mode is stored as a float, so it is compared at midpoints: 0 draws both sides, 1 culls front
// faces and 2 culls back faces.
void SetCulling(float cull) {
    if (cull < 0.5f) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull < 1.5f ? GL_FRONT : GL_BACK);
}

bool IsLit(const Material& material) { return material.shader().name() == "Lit"; }

}  // namespace

// A material without this texture gets white_, so the unit does not keep whatever an earlier draw
// bound there.
float ForwardPass::BindTexture(const Material& material, const char* name, GLenum unit) {
    const std::shared_ptr<Texture> texture = material.GetTexture(name);
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture ? gpu_.Texture(*texture) : white_);
    return texture ? 1.0f : 0.0f;
}

// The base map name must be chosen as in Prepare, or the base map feature could describe a
// different texture from the one bound here. Unlit programs stop after the base colour, cutoff and
// culling.
void ForwardPass::ApplyMaterial(GlProgram& program, const Material& material, bool lit) {
    const char* baseName = material.HasTexture("_BaseMap") ? "_BaseMap" : "_MainTex";
    const char* colourName = material.HasColor("_BaseColor") ? "_BaseColor" : "_Color";
    program.Set("u_baseColor", Rgba(material.GetColor(colourName)));
    program.Set("u_baseST", glm::vec4(material.GetTextureScale(baseName), material.GetTextureOffset(baseName)));
    BindTexture(material, baseName, GL_TEXTURE0);
    program.Set("u_cutoff", material.GetFloat("_Cutoff"));
    SetCulling(material.HasFloat("_Cull") ? material.GetFloat("_Cull") : 2.0f);
    if (!lit) return;
    program.Set("u_emission", Rgb(material.GetColor("_EmissionColor")));
    program.Set("u_emissionST",
                glm::vec4(material.GetTextureScale("_EmissionMap"), material.GetTextureOffset("_EmissionMap")));
    BindTexture(material, "_EmissionMap", GL_TEXTURE1);
    const float smoothness = std::clamp(material.GetFloat("_Smoothness"), 0.0f, 1.0f);
    // The exponent doubles with every 0.1 of smoothness: 0 gives 2, 0.5 gives 64 and 1 gives 2048.
    // The clamp above keeps it in that range.
    const float shininess = std::exp2(10.0f * smoothness + 1.0f);
    program.Set("u_smoothness", smoothness);
    program.Set("u_shininess", shininess);
    // The scale grows with the exponent, from about 0.4 at 2 to about 2.87 at 64.
    program.Set("u_highlightScale", (shininess + 8.0f) * 0.0398f);
    program.Set("u_metallic", material.GetFloat("_Metallic"));
}

// Collects feature bits, fetches the matching program and makes it current. Shadows, lights,
// highlights and emission are considered for lit materials only, so an unlit material does not ask
// for variants that differ in those bits.
GlProgram& ForwardPass::Prepare(const DrawItem& item, const ViewLighting& lighting) {
    const Material& material = *item.material;
    const bool lit = IsLit(material);
    uint32_t features = 0;
    const char* baseName = material.HasTexture("_BaseMap") ? "_BaseMap" : "_MainTex";
    if (material.GetTexture(baseName)) features |= kFeatureBaseMap;
    if (material.IsKeywordEnabled("_ALPHATEST_ON")) features |= kFeatureAlphaClip;
    if (lighting.fog.x > 0.5f) features |= kFeatureFog;
    // Colours count only when there is one per vertex. The second test keeps an empty mesh, where
    // both sizes are 0, from asking for the feature.
    if (item.mesh->colors().size() == item.mesh->vertices().size() && item.mesh->vertexCount() > 0) {
        features |= kFeatureVertexColor;
    }
    if (lit) {
        if (item.receiveShadows && lighting.shadowStrength > 0.0f) {
            features |= kFeatureShadows;
        }
        if (item.lightCount > 0) features |= kFeatureLights;
        if (lighting.specular) features |= kFeatureSpecular;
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
    // GL keeps uniform values with each program, so the view's lighting has to be sent once to
    // every program the view uses, not once per draw. Clearing the material makes the block below
    // send its values too.
    if (state.view != view_) {
        lighting.Apply(program);
        state.view = view_;
        state.material = nullptr;
    }
    if (state.material != &material) {
        ApplyMaterial(program, material, lit);
        state.material = &material;
    }
    return program;
}

// Returns false, with nothing drawn or counted, when the mesh has no buffers, the sub-mesh index
// is past the end or there are no indices.
bool ForwardPass::Submit(const DrawItem& item, RenderStats& stats) {
    const std::optional<GpuResources::MeshBuffers> buffers = gpu_.Mesh(*item.mesh);
    if (!buffers || item.subMesh >= static_cast<int>(buffers->subMeshes->size())) return false;
    const GpuResources::SubMeshRange& range = (*buffers->subMeshes)[static_cast<size_t>(item.subMesh)];
    const uintptr_t indexSize = buffers->indexType == GL_UNSIGNED_INT ? 4 : 2;
    const GLsizei count = item.indexCount ? static_cast<GLsizei>(item.indexCount) : range.count;
    if (count <= 0) return false;
    // GL takes a byte offset into the index buffer, while firstIndex counts indices from the
    // sub-mesh's start. With 16-bit indices, a sub-mesh at byte 600 and firstIndex 30 start at 600
    // + 30 * 2 = 660.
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
    // Transparent items are tested against depth but don't write it, so they cannot hide one
    // another. The mask is turned back on at the end because it would also block later depth
    // writes and clears.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that a covered target stays covered: alpha 0.5 over 1 gives
        // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Materials bind units 0 and 1 only, so the shadow map stays on unit 2 for the whole list.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);
    // Another pass may have used a program since; materials are bound again.
    current_ = nullptr;
    for (auto& [program, state] : state_) state.material = nullptr;

    // An item's lightCount must not exceed this size, since the loop below fills the arrays
    // without checking.
    glm::vec4 lightPos[shader_sources::kMaxObjectLights];
    glm::vec4 lightColor[shader_sources::kMaxObjectLights];
    glm::vec4 lightSpot[shader_sources::kMaxObjectLights];
    for (const DrawItem& item : items) {
        GlProgram& program = Prepare(item, lighting);
        program.Set("u_model", item.model);
        if (IsLit(*item.material)) {
            // The inverse transpose keeps normals perpendicular to surfaces under uneven scale:
            // stretching x by 2 multiplies a normal's x by 0.5.
            program.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
            program.Set("u_reflectSky", Rgb(item.reflectSky));
            program.Set("u_reflectGround", Rgb(item.reflectGround));
            for (int i = 0; i < item.lightCount; ++i) {
                const Light& light = *item.lights[static_cast<size_t>(i)];
                const float range = std::max(light.range, 1e-3f);
                // The w component carries the inverse squared range, 0.01 for a range of 10; the
                // lower bound above avoids dividing by zero.
                lightPos[i] = glm::vec4(light.transform().position(), 1.0f / (range * range));
                lightColor[i] = glm::vec4(Rgb(light.color) * light.intensity, 0.0f);
                const float cosOuter = std::cos(glm::radians(light.spotAngle * 0.5f));
                // spotAngle is the full cone, so 30 degrees gives cos 15, about 0.966. Other
                // lights get -2, which is below every possible cosine.
                lightSpot[i] = light.type == LightType::Spot ? glm::vec4(light.direction(), cosOuter)
                                                             : glm::vec4(0, 0, 1, -2.0f);
            }
            if (item.lightCount > 0) {
                program.Set("u_lightCount", item.lightCount);
                program.SetArray("u_lightPos", lightPos, item.lightCount);
                program.SetArray("u_lightColor", lightColor, item.lightCount);
                program.SetArray("u_lightSpot", lightSpot, item.lightCount);
            }
        }
        Submit(item, stats);
        FlushNowAndThen();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ForwardPass::FlushNowAndThen() {
    // A software rasteriser starts on what was flushed while we go on
    // with the next vertices, so large frames are handed over in parts.
    if (!splitFrames_ || unflushedTriangles_ < kTrianglesPerFlush) return;
    glFlush();
    unflushedTriangles_ = 0;
}

// Applies no material: only the light's matrix, the model matrix and the culling mode vary.
// Two-sided casters are drawn without culling so that faces turned away from the light also write
// depth.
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
        if (item.shadows == ShadowCastingMode::TwoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        program.Set("u_model", item.model);
        if (Submit(item, stats)) ++stats.shadowCasterDraws;
        FlushNowAndThen();
    }
}

}  // namespace ic

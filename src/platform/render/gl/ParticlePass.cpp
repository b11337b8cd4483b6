/*
 * Turns live particles into quads and draws them blended over the scene, one system after another.
 * Draw filters the systems by layer, sorts them by distance from the eye and then, for each one,
 * sets the material state, rebuilds vertices_ and uploads it. The index buffer is filled once in
 * the constructor and serves every draw, because all quads share the same corner pattern. Long
 * systems are split into several draws by moving the attribute pointers rather than the indices.
 */
#include "platform/render/gl/ParticlePass.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ViewLighting.h"

namespace ic {
namespace {

// Quads per draw, so 16-bit indices reach every vertex.
constexpr int kQuadsPerDraw = 16383;

// Clamps before scaling, so a colour above 1 becomes 255 instead of wrapping. Adding 0.5 rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

// Records the vertex layout and the index buffer in vao_. The offsets follow Vertex: centre at 0,
// corner and size at 12, colour bytes at 24, so a change to that struct must be repeated here and
// in Draw.
ParticlePass::ParticlePass(GpuResources& gpu, ShaderLibrary& shaders, GLuint whiteTexture)
    : gpu_(gpu), shaders_(shaders), white_(whiteTexture) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(12));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(24));
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(kQuadsPerDraw) * 6);
    for (int q = 0; q < kQuadsPerDraw; ++q) {
        // The last quad starts at 16382 * 4 = 65528 and its last corner is 65531, which still fits
        // in 16 bits.
        const auto base = static_cast<uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + corner));
    }
    // The element buffer binding is part of the vertex array's state, so this must happen while
    // vao_ is bound. Draw relies on it and never binds ibo_ itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

// Only whole systems are sorted, by the position of their transforms; particles within a system
// keep the order in which it stores them.
void ParticlePass::Draw(const std::vector<ParticleSystem*>& systems, const ViewLighting& lighting, RenderStats& stats) {
    std::vector<const ParticleSystem*> visible;
    for (const ParticleSystem* s : systems) {
        if (s->particleCount() > 0 && lighting.view.layers.Contains(s->sceneObject().layer())) visible.push_back(s);
    }
    if (visible.empty()) return;
    const glm::vec3 eye = lighting.view.position;
    // A stable sort keeps systems at equal distance in their scene order, so they do not swap from
    // frame to frame.
    std::stable_sort(visible.begin(), visible.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
        return glm::length(a->transform().position() - eye) > glm::length(b->transform().position() - eye);
    });

    GlProgram& program = shaders_.Particle();
    program.Use();
    lighting.Apply(program);
    program.Set("u_cameraRight", lighting.view.right);
    program.Set("u_cameraUp", lighting.view.up);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Particles are tested against the scene's depth but do not write it, or a near quad's
    // transparent parts would hide quads drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    static constexpr float kCorners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const ParticleSystem* system : visible) {
        const Material* material = system->material.get();
        const Color tint = material ? material->GetColor("_BaseColor") : Color::White();
        const std::shared_ptr<Texture> texture = material ? material->GetTexture("_BaseMap") : nullptr;
        const bool additive = material && material->GetFloat("_Blend") > 0.5f;
        program.Set("u_baseColor", glm::vec4(tint.r, tint.g, tint.b, tint.a));
        program.Set("u_textured", texture ? 1.0f : 0.0f);
        program.Set("u_additive", additive ? 1.0f : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture ? gpu_.Texture(*texture) : white_);
        if (additive) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            // Alpha has its own factors so that an opaque target stays opaque: a source alpha of
            // 0.25 over 1 gives 0.25 + 0.75 = 1.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }

        const bool local = system->simulationSpace == ParticleSimulationSpace::Local;
        const glm::mat4& toWorld = system->transform().localToWorldMatrix();
        vertices_.clear();
        for (const ParticleSystem::Particle& p : system->particles()) {
            const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            // Only the centre goes through the matrix, so the transform's scale and rotation move
            // a local particle but do not resize or turn its quad.
            const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
            // Size runs in a straight line from p.size to p.size * endSize over the particle's
            // life. With size 2, endSize 0.5 and t 0.5 it is 2 * (1 - 0.25) = 1.5.
            const float size = p.size * (1.0f + (system->endSize - 1.0f) * t);
            const float alpha = p.color.a * (system->fadeOut ? 1.0f - t : 1.0f);
            for (const auto& corner : kCorners) {
                vertices_.push_back({{centre.x, centre.y, centre.z},
                                     {corner[0], corner[1], size},
                                     {ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(alpha)}});
            }
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        const int quads = static_cast<int>(vertices_.size() / 4);
        for (int first = 0; first < quads; first += kQuadsPerDraw) {
            const int count = std::min(kQuadsPerDraw, quads - first);
            // Indices start at 0 in every draw, so the pointers move to the batch's first vertex
            // instead. For 20000 quads the first draw takes 16383 and the second 3617, starting at
            // vertex 65532. The first batch needs this too, since an earlier system may have left
            // the pointers moved.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(static_cast<size_t>(first) * 4 * sizeof(Vertex)));
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  Offset(static_cast<size_t>(first) * 4 * sizeof(Vertex) + 12));
            glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  Offset(static_cast<size_t>(first) * 4 * sizeof(Vertex) + 24));
            glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
            ++stats.drawCalls;
            stats.triangles += count * 2;
        }
        stats.particles += quads;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace ic

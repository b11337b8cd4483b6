#pragma once

#include <epoxy/gl.h>

#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"

namespace ic {

class GlProgram;
class GpuResources;
class ShaderLibrary;
struct RenderStats;
struct ViewLighting;

// Draws meshes with their materials: lit ("Lit") or unlit (every other shader).
class ForwardPass {
public:
    ForwardPass(GpuResources& gpu, ShaderLibrary& shaders, GLuint whiteTexture)
        : gpu_(gpu), shaders_(shaders), white_(whiteTexture) {}

    // Each view's draws come after its BeginView, so every program it uses gets the view's uniforms once.
    // With `splitFrames` the GL is handed the frame in parts as it is drawn
    // (worth it on a software rasteriser, not with multisampling).
    void BeginView(bool splitFrames) {
        ++view_;
        splitFrames_ = splitFrames;
    }
    void Draw(const std::vector<DrawItem>& items, const ViewLighting& lighting, bool transparent, RenderStats& stats);
    // Depth only, into the bound shadow map.
    void DrawDepth(const std::vector<DrawItem>& items, const glm::mat4& lightViewProjection, RenderStats& stats);

private:
    // Binds the material's texture (white when it has none).
    void BindTexture(const Material& material, const char* name, GLenum unit);
    // The material's textures and face culling.
    void BindMaterial(const Material& material);
    // Whether the draw is lit; a lit material wholly hidden by fog is drawn in the fog's colour.
    static bool Shaded(const DrawItem& item, const ViewLighting& lighting);
    // The variant this draw needs (lit: as Shaded says), with the view's and the material's uniforms set.
    GlProgram& Prepare(const DrawItem& item, const ViewLighting& lighting, bool lit);
    // The material's uniforms.
    void ApplyMaterial(GlProgram& program, const Material& material, bool lit);
    // Issues the draw call; false when the mesh has nothing to draw.
    bool Submit(const DrawItem& item, RenderStats& stats);
    void FlushNowAndThen();

    GpuResources& gpu_;
    ShaderLibrary& shaders_;
    GLuint white_;
    uint64_t view_ = 0;
    static constexpr int kTrianglesPerFlush = 20000;
    int unflushedTriangles_ = 0;
    bool splitFrames_ = true;
    // Uniforms belong to a program: what each one was last given.
    struct ProgramState {
        uint64_t view = 0;
        const Material* material = nullptr;
    };
    std::unordered_map<const GlProgram*, ProgramState> state_;
    const GlProgram* current_ = nullptr;
    const Material* bound_ = nullptr;
};

}  // namespace ic

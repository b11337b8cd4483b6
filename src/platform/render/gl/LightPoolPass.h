#pragma once

#include <epoxy/gl.h>

#include <vector>

namespace ic {

class GpuResources;
class LightPool;
class ShaderLibrary;
struct RenderStats;
struct ViewLighting;

// Light pools added onto what is already drawn: one quad each, all plain
// pools in one draw, pools with a cookie one draw each.
class LightPoolPass {
public:
    LightPoolPass(GpuResources& gpu, ShaderLibrary& shaders);
    ~LightPoolPass();
    LightPoolPass(const LightPoolPass&) = delete;
    LightPoolPass& operator=(const LightPoolPass&) = delete;

    void Draw(const std::vector<LightPool*>& pools, const ViewLighting& lighting, RenderStats& stats);

private:
    struct Vertex {
        float position[3];
        float disc[2];
        float color[3];  // may pass 1: intensity is not clamped
    };
    void AddQuad(const LightPool& pool);
    void Flush(RenderStats& stats);

    GpuResources& gpu_;
    ShaderLibrary& shaders_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace ic

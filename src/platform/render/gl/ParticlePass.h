#pragma once

#include <epoxy/gl.h>

#include <vector>

namespace ic {

class GpuResources;
class ParticleSystem;
class ShaderLibrary;
struct RenderStats;
struct ViewLighting;

// Particle systems as camera-facing quads, built on the CPU each frame, the
// farthest system first.
class ParticlePass {
public:
    ParticlePass(GpuResources& gpu, ShaderLibrary& shaders, GLuint whiteTexture);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(const std::vector<ParticleSystem*>& systems, const ViewLighting& lighting, RenderStats& stats);

private:
    struct Vertex {
        float center[3];
        float cornerSize[3];
        uint8_t color[4];
    };

    GpuResources& gpu_;
    ShaderLibrary& shaders_;
    GLuint white_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace ic

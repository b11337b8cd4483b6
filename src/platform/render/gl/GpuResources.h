#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <vector>

namespace ic {

class Mesh;
class Texture;

// The GL objects of one context. GPU copies of meshes and textures remember
// the context that made them: a copy outliving its context frees nothing, and
// a new context makes its own copies.
class GpuResources {
public:
    // One sub-mesh's index range in the index buffer.
    struct SubMeshRange {
        uintptr_t offsetBytes;
        GLsizei count;
    };
    struct MeshBuffers {
        GLuint vao;
        GLenum indexType;
        const std::vector<SubMeshRange>* subMeshes;
    };
    struct RenderTarget {
        GLuint framebuffer;
        int width;
        int height;
    };

    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // Uploads the mesh when it is new or changed. None for a mesh with nothing to draw.
    std::optional<MeshBuffers> Mesh(const ic::Mesh& mesh);
    // The texture's GL name, uploaded when new or changed; a render target's colour.
    GLuint Texture(const ic::Texture& texture);
    // The framebuffer a render-target texture is drawn into, made or resized on use.
    RenderTarget Target(const ic::Texture& texture);

    // Attribute locations every mesh program uses.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kUV = 2;
    static constexpr GLuint kColor = 3;

private:
    std::shared_ptr<int> alive_;
};

}  // namespace ic

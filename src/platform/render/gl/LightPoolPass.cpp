/*
 * Draws pools of light as flat quads added onto the picture already in the framebuffer. Draw picks
 * the pools the view can see, sets the blending and depth state, then turns pools into vertices
 * with AddQuad and sends them off with Flush. Pools without a cookie share one batch, while each
 * pool with a cookie gets a draw of its own. The vertex list is shared by these steps and is empty
 * again after each Flush. The scene's depth must already be in place for the ground and objects to
 * hide pools behind them.
 */
#include "platform/render/gl/LightPoolPass.h"

#include "platform/core/Transform.h"
#include "platform/render/Frustum.h"
#include "platform/render/LightPool.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ViewLighting.h"

namespace ic {
namespace {

// Lifts the pool off the ground it lies on, so the ground does not hide it.
constexpr float kLift = 0.02f;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

// The vertex is eight floats: position at byte 0, disc coordinates at 12 and colour at 20. The GL
// fills in the colour's missing alpha as 1.
LightPoolPass::LightPoolPass(GpuResources& gpu, ShaderLibrary& shaders) : gpu_(gpu), shaders_(shaders) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(GpuResources::kPosition);
    glVertexAttribPointer(GpuResources::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(GpuResources::kUV);
    glVertexAttribPointer(GpuResources::kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(12));
    glEnableVertexAttribArray(GpuResources::kColor);
    glVertexAttribPointer(GpuResources::kColor, 3, GL_FLOAT, GL_FALSE, stride, Offset(20));
    glBindVertexArray(0);
}

// The context that made these names must still be current here.
LightPoolPass::~LightPoolPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

// Builds a square in the pool's own plane, reaching one radius from the centre along each axis:
// radius 2 gives sides of 4 when the axes are unit length.
void LightPoolPass::AddQuad(const LightPool& pool) {
    const Transform& t = pool.transform();
    const glm::vec3 centre = t.position() + t.up() * kLift;
    const glm::vec3 across = t.right() * pool.radius;
    const glm::vec3 along = t.forward() * pool.radius;
    const Color c = pool.strength();
    const glm::vec3 corners[4] = {centre - across - along, centre - across + along, centre + across + along,
                                  centre + across - along};
    // Disc coordinates run from -1 to 1, so the distance from the centre is 1 at the middle of
    // each side and about 1.41 at the corners.
    const float discs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                             {discs[i][0], discs[i][1]},
                             {c.r, c.g, c.b}});
    }
}

// Relies on Draw having bound the program, the vertex array and the vertex buffer.
void LightPoolPass::Flush(RenderStats& stats) {
    if (vertices_.empty()) return;
    // Each call gives the buffer new storage, so draws already issued keep the data they were
    // given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices_.size() / 3);
    vertices_.clear();
}

void LightPoolPass::Draw(const std::vector<LightPool*>& pools, const ViewLighting& lighting, RenderStats& stats) {
    const Frustum frustum(lighting.view.viewProjection);
    std::vector<const LightPool*> visible;
    for (const LightPool* pool : pools) {
        if (!pool->isShowing() || !lighting.view.layers.Contains(pool->sceneObject().layer())) continue;
        const Bounds box{pool->transform().position(), glm::vec3(pool->radius)};
        // Both sides are squared to avoid a square root: a draw distance of 50 is tested as 2500.
        if (frustum.Intersects(box) && box.SqrDistance(lighting.view.position) <=
                                           lighting.view.drawDistance * lighting.view.drawDistance) {
            visible.push_back(pool);
        }
    }
    // Returns before touching any GL state when nothing is in view.
    if (visible.empty()) return;
    GlProgram& program = shaders_.LightPool();
    program.Use();
    lighting.Apply(program);
    program.Set("u_cookie", 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pools are tested against the scene's depth but do not write their own, so overlapping pools
    // do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source and destination are simply added, so overlapping pools sum up and their order does
    // not matter.
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A negative offset pulls the quads towards the viewer in depth; with kLift, this keeps them
    // from flickering against the ground.
    glPolygonOffset(-1.0f, -4.0f);
    glBindVertexArray(vao_);
    // The vertex array does not hold this binding, and the upload in Flush writes to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    program.Set("u_textured", 0.0f);
    for (const LightPool* pool : visible) {
        if (!pool->cookie) AddQuad(*pool);
    }
    Flush(stats);
    program.Set("u_textured", 1.0f);
    glActiveTexture(GL_TEXTURE0);
    // The texture changes from pool to pool, so these cannot be batched: 5 plain pools and 2 with
    // cookies take 3 draw calls.
    for (const LightPool* pool : visible) {
        if (!pool->cookie) continue;
        glBindTexture(GL_TEXTURE_2D, gpu_.Texture(*pool->cookie));
        AddQuad(*pool);
        Flush(stats);
    }
    stats.lightPools += static_cast<int>(visible.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth writes must be on again, or a later depth clear would have no effect. The depth test,
    // its function and the disabled culling stay as set above.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace ic

/*
 * Uploads each UI draw list into one shared pair of buffers and issues its commands in order, so
 * later ones blend over earlier ones. The constructor records the vertex layout once, and Draw
 * refills the buffers for every list it accepts. Bad index data is skipped, by list or by command,
 * before it reaches the GL. Textures come from GpuResources, with a white one standing in where a
 * command has none.
 */
#include "platform/render/gl/UiPass.h"

#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/ShaderLibrary.h"

namespace ic {
namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// Two floats of position, two of uv and four colour bytes make 8 + 8 + 4 = 20.
static_assert(sizeof(UiVertex) == 20, "the vertex layout below assumes packed UiVertex");

// An index past the vertices would make the GL read outside the buffer. An empty index list also
// gives false, as there is nothing to draw.
bool IndicesInRange(const UiDrawList& list) {
    for (uint32_t index : list.indices) {
        if (index >= list.vertices.size()) return false;
    }
    return !list.indices.empty();
}

}  // namespace

UiPass::UiPass(GpuResources& gpu, ShaderLibrary& shaders, GLuint whiteTexture)
    : gpu_(gpu), shaders_(shaders), white_(whiteTexture) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so binding vao_ in Draw brings ibo_ along. The
    // GL_ARRAY_BUFFER binding is not remembered, so Draw binds vbo_ itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(GpuResources::kPosition);
    glVertexAttribPointer(GpuResources::kPosition, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(GpuResources::kUV);
    glVertexAttribPointer(GpuResources::kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(GpuResources::kColor);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(GpuResources::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(UiVertex, colour)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void UiPass::Draw(const std::vector<const UiDrawList*>& lists, const FrameTarget& target, RenderStats& stats) {
    GlProgram& program = shaders_.Ui();
    program.Use();
    program.Set("u_screen", glm::vec2(static_cast<float>(target.width), static_cast<float>(target.height)));
    program.Set("u_texture", 0);
    program.Set("u_mask", 1);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (const UiDrawList* list : lists) {
        if (list->vertices.empty() || !IndicesInRange(*list)) continue;
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(UiVertex)),
                     list->vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->indices.size() * sizeof(uint32_t)),
                     list->indices.data(), GL_STREAM_DRAW);
        for (const UiDrawCommand& command : list->commands) {
            // The sum is taken in size_t so that large values do not wrap at 32 bits. With 100
            // indices, a command for 30 from index 90 is skipped, and the rest of the list still
            // draws.
            if (command.indexCount == 0 ||
                static_cast<size_t>(command.firstIndex) + command.indexCount > list->indices.size()) {
                continue;
            }
            // A clip without a positive width and height means no clipping. glScissor counts y
            // from the bottom of the target, so clip.y must as well.
            if (command.clip.z > 0 && command.clip.w > 0) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(command.clip.x, command.clip.y, command.clip.z, command.clip.w);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            const UiShapeMask& shape = command.shape;
            program.Set("u_masked", shape.texture ? 1.0f : 0.0f);
            if (shape.texture) {
                program.Set("u_maskRect", shape.rect);
                program.Set("u_maskUv", shape.uv);
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, gpu_.Texture(*shape.texture));
                // Back to unit 0, or the bind below would replace the mask instead of setting the
                // command's own texture.
                glActiveTexture(GL_TEXTURE0);
            }
            // white_ belongs to whoever made this pass; the destructor does not delete it.
            glBindTexture(GL_TEXTURE_2D, command.texture ? gpu_.Texture(*command.texture) : white_);
            program.Set("u_alphaOnly", command.alphaOnlyTexture ? 1.0f : 0.0f);
            // The GL takes the start as a byte offset into the index buffer: firstIndex 6 is byte
            // 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           Offset(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
            ++stats.uiDrawCalls;
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
    // Scissor, blending and the depth mask are put back because they would affect later clears and
    // draws. Depth test and culling stay off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace ic

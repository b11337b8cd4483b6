/*
 * Draws one texture across a target with a single triangle. The vertex array has no attributes,
 * but core GL still requires one to be bound. Depth test, blending and culling stay off
 * afterwards, so the next pass must set what it needs.
 */
#include "platform/render/gl/StretchPass.h"

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/ShaderLibrary.h"

namespace ic {

StretchPass::StretchPass(ShaderLibrary& shaders) : shaders_(shaders) { glGenVertexArrays(1, &vao_); }

StretchPass::~StretchPass() { glDeleteVertexArrays(1, &vao_); }

void StretchPass::Draw(GLuint picture, const FrameTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    GlProgram& program = shaders_.Stretch();
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    program.Set("u_picture", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace ic

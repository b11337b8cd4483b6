#pragma once

#include <epoxy/gl.h>

#include "platform/render/FrameTarget.h"

namespace ic {

class ShaderLibrary;

// Draws a picture (a texture) over the whole of a target, filtered as the
// texture is: how a view drawn at another size reaches the window. On a
// software GL a textured triangle costs far less than a framebuffer blit.
class StretchPass {
public:
    explicit StretchPass(ShaderLibrary& shaders);
    ~StretchPass();
    StretchPass(const StretchPass&) = delete;
    StretchPass& operator=(const StretchPass&) = delete;

    void Draw(GLuint picture, const FrameTarget& target);

private:
    ShaderLibrary& shaders_;
    GLuint vao_ = 0;
};

}  // namespace ic

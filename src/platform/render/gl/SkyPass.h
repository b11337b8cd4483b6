#pragma once

#include <epoxy/gl.h>

namespace ic {

class ShaderLibrary;
struct ViewLighting;

// The procedural sky behind everything opaque: drawn at the far plane where
// nothing else was drawn.
class SkyPass {
public:
    explicit SkyPass(ShaderLibrary& shaders);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(const ViewLighting& lighting);

private:
    ShaderLibrary& shaders_;
    GLuint vao_ = 0;
};

}  // namespace ic

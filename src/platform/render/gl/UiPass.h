#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/FrameTarget.h"

namespace ic {

class GpuResources;
class ShaderLibrary;
struct RenderStats;
struct UiDrawList;

// The UI's triangle lists over the finished picture, in order, each command
// clipped to its rectangle. A list with an index past its vertices is not drawn.
class UiPass {
public:
    UiPass(GpuResources& gpu, ShaderLibrary& shaders, GLuint whiteTexture);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(const std::vector<const UiDrawList*>& lists, const FrameTarget& target, RenderStats& stats);

private:
    GpuResources& gpu_;
    ShaderLibrary& shaders_;
    GLuint white_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
};

}  // namespace ic

#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Environment.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/gl/ForwardPass.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/LightPoolPass.h"
#include "platform/render/gl/OffscreenTarget.h"
#include "platform/render/gl/ParticlePass.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/StretchPass.h"
#include "platform/render/gl/UiPass.h"

namespace ic {

class Camera;
class Light;
class Texture;
struct RenderProfile;
struct RenderScene;
struct RenderStats;
struct StaticBatch;
struct UiDrawList;

// Draws frames on the current GL context: every camera of the scene, the
// sun's shadow map, sky, light pools, particles, then the UI. Made and
// destroyed with that context current.
class Renderer {
public:
    using Batches = std::vector<std::unique_ptr<StaticBatch>>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Cameras with a render texture draw into it; the others into `target`
    // within their viewport rectangles. With no camera the picture is black.
    void RenderFrame(const RenderScene& scene, const Batches& batches, const FrameTarget& target,
                     const std::vector<const UiDrawList*>& ui, RenderStats& stats);
    // One camera now, into its render texture or the last frame's target,
    // with the shadow map of the last frame.
    void RenderCamera(const Camera& camera, const RenderScene& scene, const Batches& batches, RenderStats& stats);
    // Makes the texture's GPU copy now rather than at its first draw.
    void Upload(const Texture& texture) { gpu_.Texture(texture); }

private:
    struct Viewport {
        GLuint framebuffer;
        int x, y, width, height;
    };
    // Where the camera draws; none for a target texture that is not a render target.
    std::optional<Viewport> ViewportFor(const Camera& camera, GLuint frameFramebuffer, const FrameTarget& frame);
    void DrawShadows(const Camera& owner, const RenderScene& scene, const Batches& batches,
                     const RenderProfile& profile, RenderStats& stats);
    void DrawView(const Camera& camera, const Viewport& viewport, const RenderScene& scene, const Batches& batches,
                  const RenderProfile& profile, RenderStats& stats);
    // Where the cameras draw: the target itself, or a framebuffer of the
    // renderer's own when the view is multisampled or drawn at another size.
    FrameTarget ViewTarget(const FrameTarget& target, const RenderProfile& profile);
    // Resolves and stretches the view into the target.
    void PresentView(const FrameTarget& view, const FrameTarget& target, bool multisampled);

    GpuResources gpu_;
    ShaderLibrary shaders_;
    GLuint white_ = 0;
    ShadowMap shadow_;
    ForwardPass forward_;
    SkyPass sky_;
    ParticlePass particles_;
    LightPoolPass pools_;
    UiPass ui_;
    DrawList list_;
    Environment environment_;
    bool shadowsReady_ = false;
    FrameTarget lastTarget_;
    StretchPass stretch_;
    OffscreenTarget multisampled_{OffscreenTarget::Colour::Renderbuffer};
    OffscreenTarget scaled_{OffscreenTarget::Colour::Texture};
};

}  // namespace ic

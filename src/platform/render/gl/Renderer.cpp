/*
 * Runs a frame from the scene to the target: shadow map first, then each camera, then the resolve
 * or stretch into the target, and the UI last. The cameras share one view framebuffer, which is
 * the target itself unless the profile asks for multisampling or another size. DrawShadows leaves
 * its result in shadow_ and shadowsReady_, and DrawView reads both, as it does environment_, so
 * these must be set before any camera draws. list_ is shared too: it holds the shadow casters
 * first and is then rebuilt for every camera. RenderCamera reuses DrawView outside a frame with
 * the state the last frame left behind.
 */
#include "platform/render/gl/Renderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderStats.h"
#include "platform/render/StaticBatching.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/ViewLighting.h"

namespace ic {
namespace {

GLuint MakeWhiteTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter reads mipmaps, and this texture has a single level, so without
    // this setting it would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

// The camera the shadow map is fitted to: the main camera when it draws this
// frame, else the first camera that draws into the window.
const Camera* ShadowOwner(const RenderScene& scene) {
    const Camera* first = nullptr;
    for (const Camera* camera : scene.cameras) {
        // A camera that draws into a texture is passed over here even when it is tagged as the
        // main camera.
        if (camera->targetTexture) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    // When every camera draws into a texture, the first one owns the shadows. Null comes back only
    // for a scene without cameras.
    return first ? first : (scene.cameras.empty() ? nullptr : scene.cameras.front());
}

}  // namespace

// Members are built in the order the class declares them, so gpu_, shaders_ and white_ must stay
// declared ahead of the passes that receive them here.
Renderer::Renderer()
    : white_(MakeWhiteTexture()),
      forward_(gpu_, shaders_, white_),
      sky_(shaders_),
      particles_(gpu_, shaders_, white_),
      pools_(gpu_, shaders_),
      ui_(gpu_, shaders_, white_),
      stretch_(shaders_) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on an error, and a null must not reach a string, hence the
    // fallback.
    RenderQuality::SetGlRenderer(name ? name : "");
}

Renderer::~Renderer() { glDeleteTextures(1, &white_); }

FrameTarget Renderer::ViewTarget(const FrameTarget& target, const RenderProfile& profile) {
    const float scale = std::clamp(profile.renderScale, RenderProfile::kMinRenderScale, RenderProfile::kMaxRenderScale);
    // Rounded to the nearest pixel and never below 1, as a framebuffer needs a size: 1920 x 1080
    // at a scale of 0.75 becomes 1440 x 810.
    FrameTarget view{target.framebuffer, std::max(1, static_cast<int>(static_cast<float>(target.width) * scale + 0.5f)),
                     std::max(1, static_cast<int>(static_cast<float>(target.height) * scale + 0.5f))};
    // Multisampling comes first and covers a changed size as well, since the samples are allocated
    // at the scaled size. With neither, the view keeps the target's framebuffer and nothing needs
    // copying later.
    if (profile.msaaSamples > 1) {
        view.framebuffer = multisampled_.Ensure(view.width, view.height, profile.msaaSamples);
    } else if (view.width != target.width || view.height != target.height) {
        view.framebuffer = scaled_.Ensure(view.width, view.height, 1);
    }
    return view;
}

void Renderer::PresentView(const FrameTarget& view, const FrameTarget& target, bool multisampled) {
    // Equal framebuffers mean that ViewTarget chose no detour and the cameras have already drawn
    // into the target.
    if (view.framebuffer == target.framebuffer) return;
    const bool scaled = view.width != target.width || view.height != target.height;
    if (multisampled) {
        // Samples resolve only at their own size; a smaller view is stretched from there.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, view.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled ? scaled_.Ensure(view.width, view.height, 1) : target.framebuffer);
        glBlitFramebuffer(0, 0, view.width, view.height, 0, 0, view.width, view.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (scaled) stretch_.Draw(scaled_.colourTexture(), target);
}

std::optional<Renderer::Viewport> Renderer::ViewportFor(const Camera& camera, GLuint frameFramebuffer,
                                                        const FrameTarget& frame) {
    if (const Texture* texture = camera.targetTexture.get()) {
        // Without a viewport both callers skip this camera and go on.
        if (!texture->isRenderTarget()) return std::nullopt;
        const GpuResources::RenderTarget target = gpu_.Target(*texture);
        return Viewport{target.framebuffer, 0, 0, target.width, target.height};
    }
    const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
    // The camera's rectangle holds fractions of the frame, with z and w as width and height. In a
    // frame 1920 wide, x 0.5 and z 0.5 give a viewport from 960 that is 960 wide.
    const int x = static_cast<int>(camera.rect.x * w + 0.5f);
    const int y = static_cast<int>(camera.rect.y * h + 0.5f);
    return Viewport{frameFramebuffer, x, y, std::max(1, static_cast<int>(camera.rect.z * w + 0.5f)),
                    std::max(1, static_cast<int>(camera.rect.w * h + 0.5f))};
}

void Renderer::DrawShadows(const Camera& owner, const RenderScene& scene, const Batches& batches,
                           const RenderProfile& profile, RenderStats& stats) {
    // Cleared before the checks, so that each early return leaves the cameras without shadows
    // rather than with an earlier frame's map.
    shadowsReady_ = false;
    const Light* sun = scene.sun;
    if (!sun || sun->shadows == LightShadows::None || sun->shadowStrength <= 0.0f) return;
    if (!environment_.sunShines()) return;
    const RenderView view = RenderView::For(owner, profile.drawDistance);
    if (!shadow_.Fit(view, sun->direction(), profile.shadowResolution, profile.shadowDistance)) return;
    // Casters must lie where they can reach the shadow volume and be on a layer the owner camera
    // sees. They live in list_, so they have to be drawn before DrawView builds it again.
    list_.BuildCasters(scene, batches, [this](const Bounds& b) { return shadow_.Casts(b); }, view.layers);
    shadow_.BeginDraw(sun->shadows == LightShadows::Soft);
    forward_.BeginView(profile.msaaSamples <= 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that a lit surface does not shadow
    // itself through rounding. It is switched off again afterwards, or it would shift the cameras'
    // filled triangles too.
    glPolygonOffset(1.5f, 4.0f);
    forward_.DrawDepth(list_.casters(), shadow_.lightViewProjection(), stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsReady_ = true;
}

void Renderer::DrawView(const Camera& camera, const Viewport& viewport, const RenderScene& scene,
                        const Batches& batches, const RenderProfile& profile, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, viewport.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // glClear ignores the viewport but obeys the scissor rectangle. Without it, a camera covering
    // half the window would wipe the other half as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clears obey the write masks, so a mask left off by earlier drawing would leave old depth or
    // colour in place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already there, so this camera draws over the picture of those before
        // it.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

    ViewLighting lighting;
    lighting.view = RenderView::For(camera, profile.drawDistance);
    lighting.environment = environment_;
    lighting.TakeRenderSettings();
    lighting.specular = profile.specular;
    lighting.shadowMap = shadow_.texture();
    // Otherwise the matrix, strength and volume keep the values a new ViewLighting starts with.
    if (shadowsReady_ && scene.sun) {
        lighting.shadowMatrix = shadow_.shadowMatrix();
        lighting.shadowStrength = scene.sun->shadowStrength;
        lighting.shadowVolume = Frustum(shadow_.lightViewProjection());
    }

    DrawList::Options options;
    options.maxLights = profile.maxPixelLights;
    options.reflectSky = environment_.skyColor;
    options.reflectGround = environment_.groundColor;
    list_.Build(scene, batches, lighting.view, options);
    stats.visibleRenderers += list_.visibleRenderers();
    stats.culledRenderers += list_.culledRenderers();

    forward_.BeginView(profile.msaaSamples <= 1);
    // Opaque geometry fills the depth buffer first. The sky and the blended passes follow, because
    // blending needs the finished colours behind it.
    forward_.Draw(list_.opaque(), lighting, false, stats);
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        sky_.Draw(lighting);
        // The sky pass is not given the stats, so its single triangle is counted here.
        ++stats.drawCalls;
        ++stats.triangles;
    }
    pools_.Draw(scene.pools, lighting, stats);
    forward_.Draw(list_.transparent(), lighting, true, stats);
    particles_.Draw(scene.particles, lighting, stats);
    ++stats.cameras;
}

void Renderer::RenderFrame(const RenderScene& scene, const Batches& batches, const FrameTarget& target,
                           const std::vector<const UiDrawList*>& ui, RenderStats& stats) {
    // Kept for RenderCamera, which may be called later without a target of its own.
    lastTarget_ = target;
    // Clockwise seen from the front is the front (see Mesh); the shadow pass culls by it too.
    glFrontFace(GL_CW);
    const RenderProfile profile = RenderQuality::activeProfile();
    // Must precede DrawShadows, which asks the environment whether the sun shines.
    environment_ = Environment::With(scene.sun);
    const FrameTarget view = ViewTarget(target, profile);

    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    glViewport(0, 0, view.width, view.height);
    if (scene.cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The map is fitted once, to one camera, and all cameras of the frame then share it.
    if (const Camera* owner = ShadowOwner(scene)) {
        DrawShadows(*owner, scene, batches, profile, stats);
    } else {
        shadowsReady_ = false;
    }
    for (Camera* camera : scene.cameras) {
        // Screen positions stay the window's, whatever size the view is drawn at.
        if (!camera->targetTexture) camera->SetScreenSize(target.width, target.height);
        if (const std::optional<Viewport> viewport = ViewportFor(*camera, view.framebuffer, view)) {
            DrawView(*camera, *viewport, scene, batches, profile, stats);
        }
    }
    PresentView(view, target, profile.msaaSamples > 1);
    // Drawn after the view is presented and straight into the target, so the UI stays at full
    // resolution whatever the render scale.
    ui_.Draw(ui, target, stats);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Hands the whole frame to the GL now: it draws while the game simulates
    // the next one, and the window shows it only after that.
    glFlush();
}

void Renderer::RenderCamera(const Camera& camera, const RenderScene& scene, const Batches& batches,
                            RenderStats& stats) {
    // Until a frame has set a target with a size, a camera without a texture has nowhere to draw.
    if (!camera.targetTexture && (lastTarget_.width <= 0 || lastTarget_.height <= 0)) return;
    environment_ = Environment::With(scene.sun);
    glFrontFace(GL_CW);
    // Uses the last target directly rather than through ViewTarget, so the render scale does not
    // apply here. shadowsReady_ is left as the last DrawShadows set it.
    if (const std::optional<Viewport> viewport = ViewportFor(camera, lastTarget_.framebuffer, lastTarget_)) {
        DrawView(camera, *viewport, scene, batches, RenderQuality::activeProfile(), stats);
    }
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, lastTarget_.framebuffer);
}

}  // namespace ic

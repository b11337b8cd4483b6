#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderStats.h"

namespace ic {

class Camera;
class Renderer;
class Texture;
struct StaticBatch;
struct UiDrawList;

// The frame loop's renderer. Each frame (Render) it draws every enabled
// camera of the live scenes in depth order, then the UI's draw lists, into
// the frame target it was given. It needs nothing but a current GL 3.3
// context and that target, so a window and the headless context both serve;
// without a target it draws nothing. Static renderers are merged into
// batches the first time they are seen. New textures are uploaded ahead of
// their first draw: in slices while a scene loads, and one a frame otherwise,
// so a screen opening later finds its pictures on the GPU.
// Destroy it (or ReleaseGpu) while its context is still current.
class RenderSystem final : public EngineSystem {
public:

    RenderSystem();
    ~RenderSystem() override;

    void SetFrameTarget(std::optional<FrameTarget> target) { target_ = target; }

    void Render() override;
    bool Warm() override;
    // A texture just made: uploaded before it is first drawn if it still lives then.
    void QueueUpload(const std::shared_ptr<Texture>& texture) { uploads_.push_back(texture); }
    size_t queuedUploads() const { return uploads_.size(); }

    // Pixels uploaded per warm-up slice.
    static constexpr size_t kWarmTexelsPerFrame = 256 * 1024;
    // One frame into this target, whatever target is set.
    void RenderFrame(const FrameTarget& target);
    // Draws one camera now (Camera::Render); nothing before the first frame.
    void RenderCamera(Camera& camera);

    // Hands over the UI lists to draw over each frame, asked for when the frame is drawn.
    using UiSource = std::function<void(std::vector<const UiDrawList*>& lists)>;
    void SetUiSource(UiSource source) { uiSource_ = std::move(source); }

    void AddStaticBatches(std::vector<std::unique_ptr<StaticBatch>> batches);
    int staticBatchCount() const { return static_cast<int>(batches_.size()); }

    // The last frame's counters.
    const RenderStats& stats() const { return stats_; }

    // Frees the GL objects of the renderer and the batches now (the context is
    // about to go); the next frame makes them again.
    void ReleaseGpu();

private:
    // Fills `scene` from the registry, batching static renderers seen for the first time.
    void Gather(RenderScene& scene);
    // Uploads queued textures until `texels` pixels went up; true when none is left.
    bool UploadQueued(size_t texels);

    std::unique_ptr<Renderer> renderer_;
    // Kept from frame to frame so its lists keep their storage.
    RenderScene frameScene_;
    std::vector<std::unique_ptr<StaticBatch>> batches_;
    std::optional<FrameTarget> target_;
    UiSource uiSource_;
    std::vector<const UiDrawList*> uiLists_;
    std::deque<std::weak_ptr<Texture>> uploads_;
    RenderStats stats_;
};

}  // namespace ic

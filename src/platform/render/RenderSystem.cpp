/*
 * Drives a frame from upload to drawing. Render sends queued textures to the GPU, then RenderFrame
 * gathers the scene, asks the UI source for its lists and passes everything to the Renderer, which
 * is created on first need. Gather also merges new static renderers into batches and drops batches
 * with no live members. RenderCamera takes the same path for a single camera, with a scene of its
 * own.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderScene.h"
#include "platform/render/StaticBatching.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Renderer.h"

namespace ic {

RenderSystem::RenderSystem() = default;

// Batches go before the renderer, while their GPU copies can still be freed.
RenderSystem::~RenderSystem() { batches_.clear(); }

void RenderSystem::Render() {
    if (!target_) {
        // Nothing will be drawn, so the queue is dropped rather than left to grow.
        uploads_.clear();
        return;
    }
    // A loading scene's pictures go up in slices before it is first drawn; between
    // loads a texture a frame costs nothing to notice.
    UploadQueued(Engine::Get().Scenes().loading() ? kWarmTexelsPerFrame : 1);
    RenderFrame(*target_);
}

// Without a target there is nothing to wait for, so it reports done at once.
bool RenderSystem::Warm() { return !target_ || UploadQueued(kWarmTexelsPerFrame); }

bool RenderSystem::UploadQueued(size_t texels) {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    size_t uploaded = 0;
    // The budget is checked before each upload, so the last one may overshoot it: a budget of 1
    // still sends one whole texture, while 262144 is used up by a single 512 by 512 one. Expired
    // textures cost nothing.
    while (!uploads_.empty() && uploaded < texels) {
        const std::shared_ptr<Texture> texture = uploads_.front().lock();
        uploads_.pop_front();
        if (!texture) continue;
        renderer_->Upload(*texture);
        uploaded += static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    }
    return uploads_.empty();
}

void RenderSystem::AddStaticBatches(std::vector<std::unique_ptr<StaticBatch>> batches) {
    for (auto& batch : batches) batches_.push_back(std::move(batch));
}

void RenderSystem::Gather(RenderScene& scene) {
    scene.Refill(FindSystem<RenderRegistry>());
    if (!scene.unbatchedStatic.empty()) {
        AddStaticBatches(StaticBatching::Build(scene.unbatchedStatic));
        // The scene was filled before the merge, so freshly batched renderers must come out or
        // they would be listed beside their batch.
        std::erase_if(scene.renderers, [](const MeshRenderer* r) { return r->isBatched(); });
    }
    std::erase_if(batches_, [](const std::unique_ptr<StaticBatch>& b) { return !b->HasLiveMembers(); });
    for (ReflectionProbe* probe : scene.probes) {
        if (probe->refreshMode == ReflectionProbeRefreshMode::EveryFrame) probe->RenderProbe();
    }
}

void RenderSystem::RenderFrame(const FrameTarget& target) {
    // Returning here leaves the previous frame's counters in place.
    if (target.width <= 0 || target.height <= 0) return;
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    RenderScene& scene = frameScene_;
    Gather(scene);
    uiLists_.clear();
    if (uiSource_) uiSource_(uiLists_);
    stats_ = {};
    renderer_->RenderFrame(scene, batches_, target, uiLists_, stats_);
    for (const auto& batch : batches_) stats_.batchedRenderers += static_cast<int>(batch->members.size());
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!renderer_) return;
    RenderScene scene;
    Gather(scene);
    renderer_->RenderCamera(camera, scene, batches_, stats_);
}

void RenderSystem::ReleaseGpu() {
    // The batches outlive the renderer here, so they must let go of their GPU copies while it
    // still exists.
    for (const auto& batch : batches_) batch->mesh->SetGpuCopy(nullptr, 0);
    renderer_.reset();
}

}  // namespace ic

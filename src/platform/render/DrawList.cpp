/*
 * Collects what a camera view or a shadow pass has to draw, from single renderers and from static
 * batches. For a view, objects are filtered by layer, frustum and draw distance, given their
 * lights and reflection colours, split into opaque and transparent lists, and sorted. The shadow
 * pass fills a separate list with a test supplied by the caller and leaves out lighting and
 * sorting. Items point to meshes and materials without owning them, so the lists must be rebuilt
 * or dropped before those are destroyed.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Frustum.h"
#include "platform/render/LightSelection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderView.h"
#include "platform/render/StaticBatching.h"

namespace ic {
namespace {

// Alpha is left alone; only the colour is dimmed or brightened.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The most important probe whose box holds the point, the smallest of equals.
const ReflectionProbe* ProbeAt(const RenderScene& scene, const glm::vec3& point) {
    const ReflectionProbe* best = nullptr;
    float bestVolume = 0.0f;
    for (const ReflectionProbe* probe : scene.probes) {
        if (!probe->hasCapture()) continue;
        const Bounds box = probe->bounds();
        if (!box.Contains(point)) continue;
        // Extents are half sizes, so this is an eighth of the real volume, which does for
        // comparing boxes with one another.
        const float volume = box.extents.x * box.extents.y * box.extents.z;
        // A higher importance wins whatever the size. With importance 1 on both, a box of 2 beats
        // a box of 8, and an exact tie keeps the probe listed first.
        if (!best || probe->importance > best->importance ||
            (probe->importance == best->importance && volume < bestVolume)) {
            best = probe;
            bestVolume = volume;
        }
    }
    return best;
}

bool InDrawDistance(const Bounds& bounds, const RenderView& view) {
    // Measures to the nearest point of the box, so a large object stays while its near side is in
    // range: with a draw distance of 100, a near side at 90 passes (8100 <= 10000) even if the
    // centre is at 120. Comparing squares spares a square root.
    return bounds.SqrDistance(view.position) <= view.drawDistance * view.drawDistance;
}

// One visible stretch of a static batch as a draw.
DrawItem BatchItem(const StaticBatch& batch, const StaticBatch::Member& range) {
    // The model matrix and submesh index keep their defaults; a batch draw is chosen by its index
    // range instead.
    DrawItem item;
    item.mesh = batch.mesh.get();
    item.firstIndex = range.firstIndex;
    item.indexCount = range.indexCount;
    item.material = batch.material.get();
    item.bounds = range.bounds;
    item.receiveShadows = batch.receiveShadows;
    item.shadows = batch.shadowCastingMode;
    item.fromBatch = true;
    return item;
}

}  // namespace

void DrawList::Add(DrawItem item, const RenderScene& scene, const RenderView& view, const Options& options, int layer) {
    // Measured to the centre of the box, for the sorting in Build; the draw distance test uses the
    // nearest point instead.
    item.distance = glm::length(item.bounds.center - view.position);
    // The limit is capped at kMaxObjectLights because the copy below writes into the item's own
    // light array without a bounds check. The scratch vector is a member, so its memory is reused
    // from item to item.
    SelectLights(item.bounds, layer, scene.lights, std::min(options.maxLights, kMaxObjectLights), view.position,
                 scratchLights_);
    item.lightCount = static_cast<int>(scratchLights_.size());
    std::copy(scratchLights_.begin(), scratchLights_.end(), item.lights.begin());
    // The probe is chosen by the centre of the bounds alone, so a large object takes one probe's
    // colours even where it reaches into another's box. Outside all captured probes the colours
    // from the options are used.
    if (const ReflectionProbe* probe = ProbeAt(scene, item.bounds.center)) {
        const float k = probe->intensity * RenderSettings::reflectionIntensity;
        item.reflectSky = Scaled(probe->skyColor(), k);
        item.reflectGround = Scaled(probe->groundColor(), k);
    } else {
        item.reflectSky = Scaled(options.reflectSky, RenderSettings::reflectionIntensity);
        item.reflectGround = Scaled(options.reflectGround, RenderSettings::reflectionIntensity);
    }
    (item.material->isTransparent() ? transparent_ : opaque_).push_back(item);
}

void DrawList::Build(const RenderScene& scene, const std::vector<std::unique_ptr<StaticBatch>>& batches,
                     const RenderView& view, const Options& options) {
    // Clearing keeps the vectors' capacity, so rebuilding the lists each frame seldom allocates.
    opaque_.clear();
    transparent_.clear();
    visible_ = 0;
    culled_ = 0;
    const Frustum frustum(view.viewProjection);
    for (const MeshRenderer* r : scene.renderers) {
        const int layer = r->sceneObject().layer();
        if (!view.layers.Contains(layer) || r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        // Neither the mesh filter nor the mesh is checked for null, so scene.renderers must hold
        // only renderers that have both.
        const Mesh* mesh = r->meshFilter()->sharedMesh().get();
        const glm::mat4& model = r->transform().localToWorldMatrix();
        // Bounds are moved to world space first, since the frustum and the view position are in
        // world space.
        const Bounds bounds = mesh->bounds().Transformed(model);
        if (!frustum.Intersects(bounds) || !InDrawDistance(bounds, view)) {
            // The two counters cover single renderers that passed the layer test; batches are not
            // counted.
            ++culled_;
            continue;
        }
        ++visible_;
        // Submeshes and materials pair up by index, and extras on either side are ignored: 3
        // submeshes with 2 materials give 2 draws.
        const int subMeshes = std::min(mesh->subMeshCount(), r->materialCount());
        for (int s = 0; s < subMeshes; ++s) {
            const Material* material = r->materialSlots()[static_cast<size_t>(s)].get();
            if (!material) continue;
            DrawItem item;
            item.mesh = mesh;
            item.subMesh = s;
            item.material = material;
            item.model = model;
            item.bounds = bounds;
            item.receiveShadows = r->receiveShadows;
            item.shadows = r->shadowCastingMode;
            Add(item, scene, view, options, layer);
        }
    }

    std::vector<StaticBatch::Member> ranges;
    for (const auto& batch : batches) {
        if (!view.layers.Contains(batch->layer) || batch->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        // Testing the box of the whole batch first skips the walk over its members when none can
        // be seen.
        if (!frustum.Intersects(batch->bounds) || !InDrawDistance(batch->bounds, view)) continue;
        // The same two tests are applied within the batch, so members out of view are left out
        // although they share its mesh.
        batch->VisibleRanges(ranges, [&](const Bounds& b) { return frustum.Intersects(b) && InDrawDistance(b, view); });
        for (const StaticBatch::Member& range : ranges) Add(BatchItem(*batch, range), scene, view, options, batch->layer);
    }

    // Nearest first, so the depth test spares the pixels behind: on a software
    // rasteriser overdraw costs more than changing materials.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks distance: an item in queue 1 at 50 units comes before one in queue 2
        // at 5 units.
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        return a.distance < b.distance;
    });
    // Farthest first within a queue, because blending needs what lies behind to be drawn already.
    // The stable sort keeps items at equal distance in the order they were added, so they do not
    // swap from frame to frame.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        return a.distance > b.distance;
    });
}

void DrawList::BuildCasters(const RenderScene& scene, const std::vector<std::unique_ptr<StaticBatch>>& batches,
                            const std::function<bool(const Bounds&)>& casts, LayerMask layers) {
    casters_.clear();
    for (const MeshRenderer* r : scene.renderers) {
        // Only Off is dropped here: ShadowsOnly renderers, which Build skips, still cast.
        if (r->shadowCastingMode == ShadowCastingMode::Off || !layers.Contains(r->sceneObject().layer())) continue;
        const Mesh* mesh = r->meshFilter()->sharedMesh().get();
        const glm::mat4& model = r->transform().localToWorldMatrix();
        const Bounds bounds = mesh->bounds().Transformed(model);
        // The caller's test replaces the frustum and draw distance, since an object outside the
        // view can still throw a shadow into it.
        if (!casts(bounds)) continue;
        const int subMeshes = std::min(mesh->subMeshCount(), r->materialCount());
        for (int s = 0; s < subMeshes; ++s) {
            const Material* material = r->materialSlots()[static_cast<size_t>(s)].get();
            // Transparent materials cast no shadow, so a renderer with mixed materials casts only
            // from its opaque submeshes.
            if (!material || material->isTransparent()) continue;
            DrawItem item;
            item.mesh = mesh;
            item.subMesh = s;
            item.material = material;
            item.model = model;
            item.bounds = bounds;
            item.shadows = r->shadowCastingMode;
            // Pushed directly rather than through Add, so lights, reflections and distance are not
            // filled in and the list stays in scene order.
            casters_.push_back(item);
        }
    }
    std::vector<StaticBatch::Member> ranges;
    for (const auto& batch : batches) {
        if (batch->shadowCastingMode == ShadowCastingMode::Off || !layers.Contains(batch->layer)) continue;
        // A batch has a single material, so one test settles transparency for all its members.
        if (batch->material->isTransparent() || !casts(batch->bounds)) continue;
        batch->VisibleRanges(ranges, casts);
        for (const StaticBatch::Member& range : ranges) casters_.push_back(BatchItem(*batch, range));
    }
}

}  // namespace ic

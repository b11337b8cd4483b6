#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

class Material;
class Mesh;
class SceneObject;

// Static renderers merged into one world-space mesh per material (and layer,
// shadow settings and area), drawn with as few calls as the members in view
// allow: members are laid out nearest neighbours together, and a member that
// is hidden or out of view has its triangles skipped. Members keep their own objects.
struct StaticBatch {
    struct Member {
        Ref<MeshRenderer> renderer;
        uint32_t firstIndex;
        uint32_t indexCount;
        Bounds bounds;  // world space
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int layer = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    Bounds bounds;
    std::vector<Member> members;

    // Index ranges of the members that are active, enabled and pass `inView`
    // (a test of their world bounds), neighbours joined with their bounds.
    template <class InView>
    void VisibleRanges(std::vector<Member>& out, const InView& inView) const {
        out.clear();
        for (const Member& m : members) {
            if (!m.renderer || !m.renderer->isActiveAndEnabled() || !inView(m.bounds)) continue;
            if (!out.empty() && out.back().firstIndex + out.back().indexCount == m.firstIndex) {
                out.back().indexCount += m.indexCount;
                out.back().bounds.Encapsulate(m.bounds);
            } else {
                out.push_back(m);
            }
        }
    }
    bool HasLiveMembers() const;
};

class StaticBatching {
public:
    // Side of the square areas that batches are cut into, so culling still works.
    static constexpr float kCellSize = 200.0f;
    // Merges the static renderers given (those with a mesh and not already
    // batched) and marks them batched.
    static std::vector<std::unique_ptr<StaticBatch>> Build(const std::vector<MeshRenderer*>& renderers);
    // Merges the static renderers under root (inactive ones too) now and hands
    // the batches to the running RenderSystem; returns how many were made.
    // Nothing happens without a RenderSystem.
    static int Combine(SceneObject& root);
};

}  // namespace ic

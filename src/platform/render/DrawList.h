#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Layers.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

class Light;
class Material;
class Mesh;
struct RenderScene;
struct RenderView;
struct StaticBatch;

// Up to this many point and spot lights shade one object.
inline constexpr int kMaxObjectLights = 8;

// One draw: a sub-mesh (or an index range of it) with one material at one place.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    // Indices within the sub-mesh; count 0 draws all of it.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    Bounds bounds;
    float distance = 0.0f;  // from the camera to the bounds' centre
    bool receiveShadows = true;
    bool fromBatch = false;
    ShadowCastingMode shadows = ShadowCastingMode::On;
    std::array<const Light*, kMaxObjectLights> lights{};
    int lightCount = 0;
    Color reflectSky;
    Color reflectGround;
};

// The draws of one view, culled by its frustum, layers and draw distance:
// opaque ones front to back, transparent ones back to front.
class DrawList {
public:
    struct Options {
        int maxLights = 2;
        // The sky's colours, reflected where no probe covers an object.
        Color reflectSky;
        Color reflectGround;
    };

    void Build(const RenderScene& scene, const std::vector<std::unique_ptr<StaticBatch>>& batches,
               const RenderView& view, const Options& options);
    // Shadow casters whose world bounds pass `casts` (their shadow can fall
    // where the view looks), on the layers the view shows.
    void BuildCasters(const RenderScene& scene, const std::vector<std::unique_ptr<StaticBatch>>& batches,
                      const std::function<bool(const Bounds&)>& casts, LayerMask layers);

    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    const std::vector<DrawItem>& casters() const { return casters_; }
    int visibleRenderers() const { return visible_; }
    int culledRenderers() const { return culled_; }

private:
    void Add(DrawItem item, const RenderScene& scene, const RenderView& view, const Options& options, int layer);

    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<DrawItem> casters_;
    std::vector<const Light*> scratchLights_;
    int visible_ = 0;
    int culled_ = 0;
};

}  // namespace ic

#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

// A lamp that shows either a real light (near the player at night) or its
// cheap light pools (farther away), following FakeLightHub. It changes only
// when asked (UpdateLight) and when enabled, so that a light budget can force
// lamps into their cheap state between its passes.
class FakeLight final : public Component {
    IC_COMPONENT(FakeLight)
public:
    Ref<Light> realLight;
    std::vector<Ref<LightPool>> projectors;
    // A glow or beam effect shown at night.
    Ref<SceneObject> volumetric;
    // The lamp's own glowing meshes, shown at night.
    std::vector<Ref<MeshRenderer>> lightRenderers;
    // Pools fade out over the last `fadeRange` before this distance from the player.
    float maxPoolDistance = 250.0f;
    float fadeRange = 20.0f;

    // By day everything is off. At night the volumetric object and the light
    // renderers are on; within the hub's real-light distance of the player the
    // real light is on and the pools off; beyond it the pools are on (fading
    // out towards maxPoolDistance) and the real light off. Without a player
    // the pools show.
    void UpdateLight();
    // The lamp's cheap night state, whatever the distance: real light off,
    // every pool on at full strength, glow effects off.
    void ShowCheap();

    void OnEnable() override { UpdateLight(); }
    void Fields(FieldVisitor& f) override;

private:
    void ShowPools(bool show, float fade);
};

}  // namespace ic

#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace ic {

class ReflectionProbe;
class VehicleEngineSound;

// Per-vehicle set-up at run time: quiet in the garage, and the body's
// reflection probe re-rendered as the day turns (a few times an hour at dawn
// and dusk, once on entering full day and once on entering full night).
class VehicleManager : public Component {
    IC_COMPONENT(VehicleManager)
public:
    // The game hour, 0..24, of the scene's day/night cycle.
    using HourSource = std::function<float()>;

    Ref<SceneObject> Audio;
    Ref<SceneObject> Exhaust;
    Ref<ReflectionProbe> vehicleReflectionProbe;
    Ref<VehicleEngineSound> vehicleAudio;
    bool isPlayScene = false;
    float lastRenderedHour = -10.0f;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The driving scene hands its clock over; the garage has none.
    void SetHourSource(HourSource source) { hour_ = std::move(source); }
    void ForceInitialRender(float hour);

    static float IntensityForHour(float hour);
    // Whether the probe wants rendering again at hour h, last rendered at `last`.
    static bool NeedsRender(float h, float last);

private:
    Routine RenderAtEndOfFrame();

    HourSource hour_;
};

}  // namespace ic

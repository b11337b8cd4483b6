#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/render/Bounds.h"
#include "platform/render/RenderSlot.h"

namespace ic {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1 };

template <>
struct FieldEnum<ReflectionProbeMode> : FieldEnumRange<ReflectionProbeMode::Baked, ReflectionProbeMode::Realtime> {};

enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };

template <>
struct FieldEnum<ReflectionProbeRefreshMode>
    : FieldEnumRange<ReflectionProbeRefreshMode::OnAwake, ReflectionProbeRefreshMode::ViaScripting> {};

// What smooth surfaces inside its box reflect. It keeps the sky and ground
// colours of the environment as they were when last rendered, scaled by `intensity`.
class ReflectionProbe final : public Component {
    IC_COMPONENT(ReflectionProbe)
public:
    ~ReflectionProbe() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    float intensity = 1.0f;
    glm::vec3 size{10, 10, 10};
    glm::vec3 center{0, 0, 0};  // of the box, relative to the object
    int importance = 1;
    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::OnAwake;

    // Captures the current environment; returns how many captures this probe has made.
    int RenderProbe();
    Bounds bounds() const;
    bool hasCapture() const { return captures_ > 0; }
    Color skyColor() const { return sky_; }
    Color groundColor() const { return ground_; }

    void Awake() override;
    void Fields(FieldVisitor& f) override;

private:
    Color sky_;
    Color ground_;
    int captures_ = 0;

    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic

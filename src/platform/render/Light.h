#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/core/Layers.h"
#include "platform/render/RenderSlot.h"

namespace ic {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

template <>
struct FieldEnum<LightType> : FieldEnumRange<LightType::Spot, LightType::Point> {};

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

template <>
struct FieldEnum<LightShadows> : FieldEnumRange<LightShadows::None, LightShadows::Soft> {};

// A real light source. It shines along its object's forward axis (directional
// and spot); point and spot lights reach `range` units. Only the sun casts shadows.
class Light final : public Component {
    IC_COMPONENT(Light)
public:
    ~Light() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone angle, degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;  // layers it lights

    LayerMask layers() const { return {static_cast<uint32_t>(cullingMask)}; }
    // The lit direction: where the light travels (its forward axis).
    glm::vec3 direction() const;

    // RenderSettings::sun when that is set and enabled, else the brightest
    // enabled directional light of the live scenes; none when there is none.
    static Light* Sun();

    void Fields(FieldVisitor& f) override;

private:
    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic

#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"
#include "platform/render/RenderSlot.h"
#include "platform/render/Texture.h"

namespace ic {

// A cheap stand-in for a lamp's light: a pool of light laid on the ground in
// its object's horizontal plane (the object sits on the ground), brightening
// what is drawn there. With `nightOnly` it shows only while FakeLightHub says
// it is night.
class LightPool final : public Component {
    IC_COMPONENT(LightPool)
public:
    ~LightPool() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    Color color{1.0f, 0.85f, 0.6f, 1.0f};
    float radius = 4.0f;
    float intensity = 1.0f;
    // Lamps fade their pools in and out with this (0..1).
    float fade = 1.0f;
    bool nightOnly = true;
    // The pool's shape, white for full light; none gives a soft round pool.
    AssetRef<Texture> cookie;

    // Whether the pool adds light this frame.
    bool isShowing() const;
    // Colour times intensity and fade.
    Color strength() const;

    void Fields(FieldVisitor& f) override;

private:
    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic

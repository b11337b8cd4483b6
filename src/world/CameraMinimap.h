#pragma once

#include "platform/core/Component.h"

namespace ic {

class RawImage;

// Follows the driven vehicle from above and behind, turned with its heading,
// so a small view shows the road ahead from above. With a texture camera
// beside it, its picture goes to `view` on the driving screen.
class CameraMinimap : public Component {
    IC_COMPONENT(CameraMinimap)
public:
    static constexpr float kBehind = 15.0f;
    static constexpr float kPitch = 55.0f;

    // The game hands the vehicle over once it has spawned it.
    Ref<SceneObject> Player;
    float height = 30.0f;
    Ref<RawImage> view;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace ic

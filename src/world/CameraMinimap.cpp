/*
 * Holds a camera over the vehicle and, once at start, hands its texture to the screen image.
 */
#include "world/CameraMinimap.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextureCamera.h"
#include "platform/ui/RawImage.h"

namespace ic {

IC_REGISTER_COMPONENT(CameraMinimap);

void CameraMinimap::Fields(FieldVisitor& f) {
    f("Player", Player);
    f("height", height);
    f("view", view);
}

void CameraMinimap::Start() {
    const auto* target = GetComponent<TextureCamera>();
    if (view && target && target->texture()) view->SetTexture(target->texture());
}

// Runs after the Update calls, so it sees where they left the vehicle this frame.
void CameraMinimap::LateUpdate() {
    if (!Player) return;
    const Transform& vehicle = Player->transform();
    transform().SetPosition(vehicle.position() + glm::vec3(0.0f, height, 0.0f) - vehicle.forward() * kBehind);
    // Only the heading is copied, so a pitching or rolling body doesn't tilt the picture.
    transform().SetEulerAngles({kPitch, vehicle.eulerAngles().y, 0.0f});
}

}  // namespace ic

#include "driving/Setir.h"

#include <algorithm>
#include <cmath>

#include "driving/GameInput.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ic {

IC_REGISTER_COMPONENT(Setir);

void Setir::Fields(FieldVisitor& f) {
    f("setir", setir);
    f("centerDeadZoneRadius", centerDeadZoneRadius);
    f("defaultAlpha", defaultAlpha);
    f("activeAlpha", activeAlpha);
    f("Interactable", Interactable);
}

float Setir::GetInput() {
    return static_cast<float>(maths::RoundToInt(GameInput::wheelAngle / maxAngle * 1000.0f)) / 1000.0f;
}

int Setir::GetAngle() const { return maths::FloorToInt(GameInput::wheelAngle); }

float Setir::TouchAngle(glm::vec2 touch, glm::vec2 center) {
    const glm::vec2 up{0.0f, 1.0f};
    const glm::vec2 offset = touch - center;
    const float lengths = glm::dot(up, up) * glm::dot(offset, offset);
    if (lengths < 1e-30f) return 0.0f;
    const float cosine = glm::dot(up, offset) / std::sqrt(lengths);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.29578f;
}

glm::vec2 Setir::PictureCenter() const {
    const RectTransform* rect = wheelRect.get();
    return rect ? rect->LocalPointToScreen(rect->rect().center()) : glm::vec2(0.0f);
}

void Setir::Start() {
    UiImage* picture = setir.get();
    if (!picture) return;
    wheelRect = picture->GetComponent<RectTransform>();
    canvasGroup = picture->GetComponent<CanvasGroup>();
    wheelCenter = PictureCenter();
    if (canvasGroup) canvasGroup->alpha = defaultAlpha;
    eventTrigger = picture->GetComponent<EventTrigger>();
    if (EventTrigger* trigger = eventTrigger.get()) {
        trigger->onPointerDown.AddListener(*this, [this](PointerEventData& e) { OnPress(e); });
        trigger->onDrag.AddListener(*this, [this](PointerEventData& e) { OnMove(e); });
        trigger->onEndDrag.AddListener(*this, [this](PointerEventData&) { OnRelease(); });
        // A tap without a drag has no end of drag: without this the wheel
        // would stay held, turned, until the next drag on it ended.
        trigger->onPointerUp.AddListener(*this, [this](PointerEventData&) { OnRelease(); });
    }
}

void Setir::OnPress(PointerEventData& e) {
    e.Use();
    // Turning starts with the first pixel the finger moves, not after a drag threshold.
    e.useDragThreshold = false;
    isHold = true;
    // The window may have been resized since the first frame.
    wheelCenter = PictureCenter();
    touchPos = e.position;
    wheelTempAngle = TouchAngle(touchPos, wheelCenter);
}

void Setir::OnMove(PointerEventData& e) {
    e.Use();
    touchPos = e.position;
}

void Setir::OnRelease() { isHold = false; }

// A wheel hidden while held (the pause panel) gets no release of its own.
void Setir::OnDisable() { isHold = false; }

void Setir::SpringBack(bool& pictureFollows) {
    if (canvasGroup) canvasGroup->alpha = defaultAlpha;
    float& angle = GameInput::wheelAngle;
    if (maths::Approximately(angle, 0.0f)) return;
    if (std::fabs(angle) < std::fabs(wheelFreeSpeed)) {
        // The picture catches up on the next frame.
        angle = 0.0f;
        pictureFollows = false;
        return;
    }
    angle += angle > 0.0f ? -wheelFreeSpeed : wheelFreeSpeed;
}

void Setir::Follow() {
    if (canvasGroup) canvasGroup->alpha = activeAlpha;
    float& angle = GameInput::wheelAngle;
    wheelNewAngle = TouchAngle(touchPos, wheelCenter);
    if (glm::distance(touchPos, wheelCenter) > centerDeadZoneRadius) {
        // The unsigned angle grows clockwise on the right half and anticlockwise on the left.
        const float change = wheelNewAngle - wheelTempAngle;
        angle += touchPos.x > wheelCenter.x ? change : -change;
    }
    angle = std::clamp(angle, -maxAngle, maxAngle);
    wheelTempAngle = wheelNewAngle;
}

void Setir::Update() {
    bool pictureFollows = true;
    if (!isHold) {
        SpringBack(pictureFollows);
    } else if (Interactable) {
        Follow();
    }
    if (pictureFollows && wheelRect) wheelRect->transform().SetEulerAngles({0.0f, 0.0f, -GameInput::wheelAngle});
}

}  // namespace ic

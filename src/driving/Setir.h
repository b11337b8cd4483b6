#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace ic {

class CanvasGroup;
class EventTrigger;
class PointerEventData;
class RectTransform;
class UiImage;

// The on-screen steering wheel: grabbed and turned with one finger (or the
// mouse) up to one and a half turns each way, it springs back to the centre
// when let go. Its picture carries a CanvasGroup for the fade and an
// EventTrigger that brings the pointer's events here.
class Setir : public Component {
    IC_COMPONENT(Setir)
public:
    // Full lock each way, degrees.
    static constexpr float maxAngle = 540.0f;

    Ref<UiImage> setir;
    // Touches nearer the centre than this (screen pixels) do not turn the wheel.
    float centerDeadZoneRadius = 5.0f;
    float defaultAlpha = 0.5f;
    float activeAlpha = 1.0f;
    // A held wheel turns only while this is on.
    bool Interactable = true;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // -1..1, negative left, to three decimals with halves to even.
    static float GetInput();
    int GetAngle() const;
    bool isPressed() const { return isHold; }

    // Unsigned degrees between the screen's up and the touch seen from the centre.
    static float TouchAngle(glm::vec2 touch, glm::vec2 center);

private:
    void OnPress(PointerEventData& e);
    void OnMove(PointerEventData& e);
    void OnRelease();
    void SpringBack(bool& pictureFollows);
    void Follow();
    glm::vec2 PictureCenter() const;

    // Return-to-centre speed, degrees per frame whatever the frame rate.
    float wheelFreeSpeed = 40.0f;
    Ref<RectTransform> wheelRect;
    Ref<CanvasGroup> canvasGroup;
    Ref<EventTrigger> eventTrigger;
    float wheelTempAngle = 0.0f;
    float wheelNewAngle = 0.0f;
    bool isHold = false;
    glm::vec2 wheelCenter{0.0f};
    glm::vec2 touchPos{0.0f};
};

}  // namespace ic

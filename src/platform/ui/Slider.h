#pragma once

#include <glm/vec2.hpp>

#include "platform/core/FieldEnum.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ic {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rectangle stretched
// from its start edge and a handle placed along the way; dragging anywhere on
// the track (the handle's or fill's parent) sets it. Navigating along its
// direction steps the value by a tenth of the range (by 1 for whole numbers).
class Slider : public Selectable, public IDragHandler {
    IC_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    bool OnMove(MoveDirection move) override;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Each clamps (and rounds) the value again, telling the listeners when it changes.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& event);
    bool MayDrag(const PointerEventData& event) const;
    int axis() const;
    bool reversed() const;
    RectTransform* track() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    glm::vec2 grabOffset_{0.0f};
};

template <>
struct FieldEnum<Slider::Direction>
    : FieldEnumRange<Slider::Direction::LeftToRight, Slider::Direction::TopToBottom> {};

}  // namespace ic

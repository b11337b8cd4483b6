/*
 * Keeps a value within its limits and turns pointer positions and navigation moves into changes of
 * it. Drags become a fraction of the track, then a value, and pass with nearly every other change
 * through Set(), which clamps, stores, redraws and then notifies. Drawing goes the other way: the
 * value becomes a fraction again, written into the anchors of the fill and handle or into the fill
 * amount of a filled image.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ic {

IC_REGISTER_COMPONENT(Slider);

namespace {
// The share of the range one navigation step moves the value.
constexpr float kNavigationStep = 0.1f;
}  // namespace

void Slider::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("direction", direction);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers_);
    f("value", value_);
    f("onValueChanged", onValueChanged);
}

// Field values are stored raw, in whatever order they are visited, so the value is brought within
// its limits here. Listeners are not told of this correction.
void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamped(value_);
    UpdateVisuals();
}

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamped(float v) const {
    v = maths::Clamp(v, minValue_, maxValue_);
    // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers_) v = static_cast<float>(maths::RoundHalfEven(static_cast<double>(v)));
    return v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    // An unchanged value neither redraws nor notifies. With whole numbers, small drags that round
    // to the same number therefore stay silent.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider sees the new value and anchors.
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Limits that coincide would make the fraction a division by zero; the slider shows as empty
    // instead.
    if (maths::Approximately(minValue_, maxValue_)) return 0.0f;
    return maths::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(maths::LerpUnclamped(minValue_, maxValue_, maths::Clamp01(v))); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set() returns early when the value is unchanged, yet its fraction may have moved: 5 in 0..10
    // sits at 0.5, but at 0 once the minimum is 5. The same holds for the maximum.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int i = axis();
    // Measured from the left or bottom edge whatever the direction. At 0.3 from right to left,
    // shown is 0.7, so the fill spans 0.7 to 1 and the handle sits at 0.7.
    const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // A filled image shows the value itself; anything else is cut by its anchors.
        auto* image = fill->GetComponent<UiImage>();
        if (image && image->type == UiImage::Type::Filled) {
            image->fillAmount = normalizedValue();
        } else if (reversed()) {
            lo[i] = shown;
        } else {
            hi[i] = shown;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        lo[i] = shown;
        hi[i] = shown;
        handle->SetAnchors(lo, hi);
    }
}

// The handle's parent wins over the fill's. With neither, there is nothing to measure against and
// drags are ignored.
RectTransform* Slider::track() const {
    if (handleRect && handleRect->parentRectTransform()) return handleRect->parentRectTransform();
    if (fillRect && fillRect->parentRectTransform()) return fillRect->parentRectTransform();
    return nullptr;
}

bool Slider::MayDrag(const PointerEventData& event) const {
    return isActiveAndEnabled() && IsInteractable() && event.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& event) {
    RectTransform* area = track();
    const int i = axis();
    if (!area) return;
    const UiRect r = area->rect();
    if (r.size()[i] <= 0.0f) return;
    glm::vec2 local;
    if (!area->ScreenPointToLocalPoint(event.position, local)) return;
    // A track 200 wide starting at -100, with the pointer at 25 and the handle held 5 right of its
    // centre, gives (25 + 100 - 5) / 200 = 0.6. Past either end the result stays at 0 or 1.
    const float along = maths::Clamp01((local[i] - r.min()[i] - grabOffset_[i]) / r.size()[i]);
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (!MayDrag(event)) return;
    Selectable::OnPointerDown(event);
    // The slider follows the finger from the first pixel.
    event.useDragThreshold = false;
    // Cleared before UpdateDrag() reads it, or a press on the bare track would be shifted by the
    // previous grab.
    grabOffset_ = glm::vec2(0.0f);
    glm::vec2 local;
    if (handleRect && handleRect->ContainsScreenPoint(event.position) &&
        handleRect->ScreenPointToLocalPoint(event.position, local)) {
        // Grabbing the handle keeps it where the finger holds it instead of jumping.
        grabOffset_ = local - handleRect->rect().center();
    } else {
        UpdateDrag(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (MayDrag(event)) UpdateDrag(event);
}

bool Slider::OnMove(MoveDirection move) {
    const bool sideways = move == MoveDirection::Left || move == MoveDirection::Right;
    // A move across the track is refused so that the selection can go to a neighbour. One along it
    // is taken even at the end of the range.
    if (sideways != (axis() == 0) || !isActiveAndEnabled() || !IsInteractable()) return false;
    // Reversal flips the sense: Left on a right-to-left slider gives false != true, which raises
    // the value.
    const bool towardsMax = (move == MoveDirection::Right || move == MoveDirection::Up) != reversed();
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * kNavigationStep;
    SetValue(value_ + (towardsMax ? step : -step));
    return true;
}

}  // namespace ic

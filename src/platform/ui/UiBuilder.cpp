/*
 * Puts widgets together from scene objects and components. MakeRect creates and places an object
 * on the UI layer, panels and labels add one graphic to it, and the larger widgets are composed of
 * those pieces and then wired to their controlling component. Canvases are the exception: they
 * create their own object and take no placement. Proportions inside a button, slider or toggle
 * come from the size in its UiRectSpec, so that has to be a real size there, not just stretched
 * anchors.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace ic {
namespace {

// The highlighted tints of the widgets built here, strong enough to show the
// keyboard and gamepad focus: coloured button faces brighten, the white
// handles of sliders and the labels of toggles turn warm.
constexpr Color kBrightenTint{1.35f, 1.35f, 1.35f, 1.0f};
// White is already at 1 in each channel and Pack clamps there, so brightening it would not show;
// lowering green and blue does.
constexpr Color kWarmTint{1.0f, 0.8f, 0.3f, 1.0f};

}  // namespace

// The pivot equals the anchor, so the box lies against that side of the parent from within: at {1,
// 1} its top right corner meets the parent's.
UiRectSpec UiRectSpec::At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    UiRectSpec place;
    place.anchorMin = anchor;
    place.anchorMax = anchor;
    place.pivot = anchor;
    place.position = offset;
    place.size = size;
    return place;
}

// Only the pivot differs from At: a box 40 wide at anchor x 0 reaches from -20 to 20, half of it
// outside the parent.
UiRectSpec UiRectSpec::Centered(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    UiRectSpec place = At(anchor, size, offset);
    place.pivot = {0.5f, 0.5f};
    return place;
}

Canvas& UiBuilder::MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetLayer(Layers::UI);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<CanvasScaler>();
    return *canvas;
}

RectTransform& UiBuilder::MakeRect(Transform& parent, const std::string& name, const UiRectSpec& place) {
    SceneObject* object = SceneObject::Create(name, &parent);
    object->SetLayer(Layers::UI);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetPivot(place.pivot);
    // The size adds to the span between the anchors: zero with stretched anchors fills the parent,
    // and with equal anchors it is the box's whole size.
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return *rect;
}

UiImage& UiBuilder::MakePanel(Transform& parent, const std::string& name, const Color& colour,
                              const UiRectSpec& place) {
    RectTransform& rect = MakeRect(parent, name, place);
    auto* image = rect.sceneObject().AddComponent<UiImage>();
    image->color = colour;
    return *image;
}

Text& UiBuilder::MakeLabel(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                           const UiRectSpec& place, TextAnchor alignment, const Color& colour) {
    RectTransform& rect = MakeRect(parent, name, place);
    auto* label = rect.sceneObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = colour;
    // Lets a touch on the caption reach what lies behind it, such as a button's face.
    label->raycastTarget = false;
    return *label;
}

UiImage& UiBuilder::MakeModal(const std::string& name, int sortingOrder, glm::vec2 cardSize) {
    Canvas& canvas = MakeCanvas(name, sortingOrder);
    canvas.sceneObject().AddComponent<EventSystem>();
    Transform& screen = canvas.transform();
    MakePanel(screen, "Backdrop", Color(0.02f, 0.03f, 0.06f, 0.94f));
    // The card is a sibling of the backdrop, so removing the returned card alone leaves the screen
    // covered; the canvas object holds it all.
    return MakePanel(screen, "Card", Color(0.10f, 0.16f, 0.30f, 1.0f), UiRectSpec::At({0.5f, 0.5f}, cardSize));
}

Button& UiBuilder::MakeButton(Transform& parent, const std::string& name, const std::string& label,
                              const UiRectSpec& place, const Color& colour) {
    UiImage& face = MakePanel(parent, name, colour, place);
    auto* button = face.sceneObject().AddComponent<Button>();
    button->colors.highlightedColor = kBrightenTint;
    // A height of 90 gives 40.5, cut to 40. A height given only by stretched anchors leaves size.y
    // at 0, which falls back to 28 below.
    const int fontSize = static_cast<int>(place.size.y * 0.45f);
    MakeLabel(face.transform(), "Text", label, fontSize > 0 ? fontSize : 28);
    return *button;
}

Slider& UiBuilder::MakeSlider(Transform& parent, const std::string& name, const UiRectSpec& place, float minValue,
                              float maxValue, float value) {
    RectTransform& root = MakeRect(parent, name, place);
    // The middle 30 percent of the height: in a slider 40 high, the band from 14 to 26. Background
    // and fill area share it so that the fill covers the track exactly.
    UiRectSpec track;
    track.anchorMin = {0.0f, 0.35f};
    track.anchorMax = {1.0f, 0.65f};
    MakePanel(root.transform(), "Background", Color(1, 1, 1, 0.25f), track);
    RectTransform& area = MakeRect(root.transform(), "Fill Area", track);
    UiImage& fill = MakePanel(area.transform(), "Fill", Color(0.16f, 0.45f, 0.85f, 1.0f));
    RectTransform& handleArea = MakeRect(root.transform(), "Handle Slide Area");
    // The knob is a square as high as the slider, so a size.y of 0 would leave it without any
    // extent.
    const float knob = place.size.y;
    UiImage& handle = MakePanel(handleArea.transform(), "Handle", Color::White(),
                                UiRectSpec::Centered({0.0f, 0.5f}, {knob, knob}));
    handle.sprite.texture = "UI/Disc";
    auto* slider = root.sceneObject().AddComponent<Slider>();
    slider->fillRect = fill.sceneObject().GetComponent<RectTransform>();
    slider->handleRect = handle.sceneObject().GetComponent<RectTransform>();
    slider->targetGraphic = &handle;
    slider->colors.highlightedColor = kWarmTint;
    // The range goes in before the value, so that the value meets its final limits and not the
    // defaults.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValueWithoutNotify(value);
    return *slider;
}

Toggle& UiBuilder::MakeToggle(Transform& parent, const std::string& name, const std::string& label,
                              const UiRectSpec& place, bool isOn) {
    RectTransform& root = MakeRect(parent, name, place);
    const float box = place.size.y;
    UiImage& background = MakePanel(root.transform(), "Background", Color::White(),
                                    UiRectSpec::At({0.0f, 0.5f}, {box, box}));
    UiImage& check = MakePanel(background.transform(), "Checkmark", Color(0.16f, 0.45f, 0.85f, 1.0f),
                               UiRectSpec::Centered({0.5f, 0.5f}, {box * 0.6f, box * 0.6f}));
    // The caption starts 1.3 box widths in and takes the rest: at 400 by 50 the box is 50, the
    // caption starts at 65 and is 335 wide. The width must exceed 1.3 times the height to leave it
    // room.
    UiRectSpec text = UiRectSpec::At({0.0f, 0.5f}, {place.size.x - box * 1.3f, box}, {box * 1.3f, 0.0f});
    Text& caption =
        MakeLabel(root.transform(), "Label", label, static_cast<int>(box * 0.6f), text, TextAnchor::MiddleLeft);
    auto* toggle = root.sceneObject().AddComponent<Toggle>();
    // The focus tints the label: a tinted box would read as a check of its own.
    toggle->targetGraphic = &caption;
    toggle->colors.highlightedColor = kWarmTint;
    // Handed over before the state is set, so that a toggle built as off has its mark to hide;
    // isOn_ starts out true.
    toggle->graphic = &check;
    toggle->SetIsOnWithoutNotify(isOn);
    return *toggle;
}

}  // namespace ic

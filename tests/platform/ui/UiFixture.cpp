/*
 * Builds small UI scenes for tests and feeds touches into them. The constructor sets up the UI
 * system, the screen size and an event system; the helpers then create canvases and rectangles
 * below a given parent. Touches do not pass through the input hub: they go straight to the current
 * event system after a layout run.
 */
#include "platform/ui/UiFixture.h"

#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic::test {

// The pointer is kept before ownership moves to the engine, and SetScreen needs it, so the size
// can only be set after that.
UiFixture::UiFixture() {
    auto ui = std::make_unique<UiSystem>();
    ui_ = ui.get();
    engine_->AddSystem(std::move(ui));
    SetScreen({1920, 1080});
    events_ = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void UiFixture::SetScreen(glm::ivec2 size) {
    ui_->SetScreenSize(size);
    InputFeed::SetScreenSize(size);
}

Canvas& UiFixture::MakeCanvas(int sortingOrder, bool referenceScaler) {
    SceneObject* o = SceneObject::Create("Canvas");
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    if (referenceScaler) o->AddComponent<CanvasScaler>();
    return *canvas;
}

Dropdown& UiFixture::MakeDropdown(Transform& parent) {
    RectTransform& root = MakeRect(parent, "Quality", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 60}});
    root.sceneObject().AddComponent<UiImage>();
    Text* caption = MakeRect(root.transform(), "Label").sceneObject().AddComponent<Text>();
    // The template: a list below the dropdown with one 50-unit item in its content.
    RectTransform& list = MakeRect(root.transform(), "Template", {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 400}});
    list.sceneObject().AddComponent<UiImage>();
    // Content and item are anchored to both top corners of their parent with a width of 0 added,
    // so they take its full width, 300 units from the dropdown down. The pivot on the top edge
    // makes them hang downwards.
    RectTransform& content = MakeRect(list.transform(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}});
    RectTransform& item = MakeRect(content.transform(), "Item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}});
    item.sceneObject().AddComponent<UiImage>();
    item.sceneObject().AddComponent<Toggle>();
    Text* itemLabel = MakeRect(item.transform(), "Item Label").sceneObject().AddComponent<Text>();
    // The template is only a pattern for the list, so it is switched off once its parts are built.
    list.sceneObject().SetActive(false);
    Dropdown* dropdown = root.sceneObject().AddComponent<Dropdown>();
    dropdown->listTemplate = &list;
    dropdown->captionText = caption;
    dropdown->itemText = itemLabel;
    dropdown->AddOptions({"LOW", "MID", "HIGH"});
    return *dropdown;
}

RectTransform& UiFixture::MakeRect(Transform& parent, const std::string& name, const RectSpec& place) {
    SceneObject* o = SceneObject::Create(name, &parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.position);
    return *rt;
}

Touch UiFixture::At(int finger, glm::vec2 position, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.position = position;
    t.phase = phase;
    return t;
}

// Layout runs first so that the touches meet rectangles placed for the current sizes and anchors.
// The current event system is looked up on each call rather than taken from events_, and with none
// present the touches are dropped.
void UiFixture::Touches(const std::vector<Touch>& touches) {
    ui_->RunLayout();
    // A loaded scene brings its own event system.
    if (EventSystem* events = EventSystem::current()) events->ProcessPointers(touches);
}

// The same finger id in both calls ties the release to its press.
void UiFixture::Tap(glm::vec2 position, int finger) {
    Touches({At(finger, position, TouchPhase::Began)});
    Touches({At(finger, position, TouchPhase::Ended)});
}

}  // namespace ic::test

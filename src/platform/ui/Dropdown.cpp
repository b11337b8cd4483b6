/*
 * Keeps a chosen index within the options and shows its text in the caption. Show builds a
 * temporary list under the root canvas from the template, with a full-size blocker behind it, and
 * fills it with one item per option. Picking an item goes through SetValue and then Hide, while
 * touching the blocker only hides. list_ doubles as the open flag, so Hide must clear it before
 * the list can be opened again.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace ic {

IC_REGISTER_COMPONENT(Dropdown);

void Dropdown::OptionData::Fields(FieldVisitor& f) { f("text", text); }

void Dropdown::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("template", listTemplate);
    f("captionText", captionText);
    f("itemText", itemText);
    f("options", options);
    f("value", value_);
    f("onValueChanged", onValueChanged);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker sit under the root canvas, not under this object, so disabling the
    // dropdown would leave them on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool notify) {
    const int count = static_cast<int>(options.size());
    // With three options, 7 becomes 2 and -1 becomes 0. No options gives 0, which also avoids a
    // clamp with its upper bound below its lower one.
    const int next = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    // An unchanged index returns before the caption is rewritten, so call RefreshShownValue after
    // editing an option's text in place.
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The index is checked again because options is public and can shrink without going through
    // Set; an index outside it shows an empty caption.
    const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    captionText->text = valid ? options[static_cast<size_t>(value_)].text : std::string();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index directly, so onValueChanged is not invoked.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::OnSubmit() {
    if (!isActiveAndEnabled() || !IsInteractable() || isExpanded()) return;
    Show();
    EventSystem* events = EventSystem::current();
    if (!events || !list_) return;
    for (Toggle* item : list_->GetComponentsInChildren<Toggle>()) {
        // Show has switched on the toggle whose index is value_, so focus lands on the chosen
        // item.
        if (item->isOn()) events->SetSelectedGameObject(&item->sceneObject());
    }
}

bool Dropdown::OnCancel() {
    // False tells the caller that there was no list to close.
    if (!isExpanded()) return false;
    Hide();
    return true;
}

void Dropdown::Show() {
    if (list_ || !listTemplate || !itemText) return;
    Canvas* canvas = listTemplate->canvas();
    Toggle* itemToggle = itemText->sceneObject().GetComponentInParent<Toggle>();
    // The item must lie under the template because the path walk below stops only on reaching the
    // template.
    if (!canvas || !itemToggle || !itemToggle->transform().IsChildOf(listTemplate->transform())) {
        Log::Warning("[Dropdown] " + name() + ": the template needs an item Toggle with the item text under it.");
        return;
    }
    Transform& root = canvas->rootCanvas()->transform();

    // Touching anywhere but the list closes it.
    SceneObject* blocker = SceneObject::Create("Blocker", &root);
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with zero size delta stretch the blocker over the whole root
    // canvas.
    blockerRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    blockerRect->SetSizeDelta({0.0f, 0.0f});
    blocker->AddComponent<UiImage>()->color = Color::Clear();
    blocker->AddComponent<EventTrigger>()->onPointerClick.AddListener(*this, [this](PointerEventData&) { Hide(); });
    blocker_ = blocker;

    // The list is a copy of the template, moved on top of everything else on the canvas.
    SceneObject* list = Instantiate(listTemplate->sceneObject(), listTemplate->transform().parent());
    list->SetName("Dropdown List");
    list_ = list;
    // The copy is still inactive: lay it out where the template is, then keep
    // its place and size on the canvas with its anchors pinned to a corner.
    auto* listRect = list->GetComponent<RectTransform>();
    listRect->Place();
    const glm::vec2 listSize = listRect->rect().size();
    list->transform().SetParent(&root, true);
    // Comes after the blocker was created, which puts the list above it; otherwise the blocker
    // would cover the items.
    list->transform().SetAsLastSibling();
    const glm::vec2 placedAt(list->transform().localPosition());
    listRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    listRect->SetSizeDelta(listSize);
    // With both anchors at the lower-left corner, the position counts from the parent's minimum.
    // If that is -960, a local x of -100 becomes 860.
    listRect->SetAnchoredPosition(placedAt - listRect->parentRect().min());

    // Find the copy's item by the path from the template to it.
    std::vector<int> path;
    // Records sibling indexes from the item upwards, then follows them in reverse down the copy.
    // An item that is child 2 of a content that is child 0 of the template gives {2, 0}, walked as
    // 0, then 2.
    for (const Transform* t = &itemToggle->transform(); t != &listTemplate->transform(); t = t->parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    Transform* itemTransform = &list->transform();
    for (auto it = path.rbegin(); it != path.rend() && itemTransform; ++it)
        itemTransform = itemTransform->GetChild(*it);
    auto* item = itemTransform ? itemTransform->GetComponent<RectTransform>() : nullptr;
    if (!item) return;
    RectTransform* content = item->parentRectTransform();
    const float itemHeight = item->rect().height;
    const glm::vec2 first = item->anchoredPosition();

    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* copy = Instantiate(item->sceneObject(), item->transform().parent());
        copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        copy->SetActive(true);
        auto* copyRect = copy->GetComponent<RectTransform>();
        // y points up, so later options step downwards: with items 20 high, the third sits 40
        // below the first.
        copyRect->SetAnchoredPosition(first - glm::vec2(0.0f, itemHeight * static_cast<float>(i)));
        if (Text* label = copy->GetComponentInChildren<Text>()) label->text = options[i].text;
        if (Toggle* toggle = copy->GetComponent<Toggle>()) {
            // Set silently and before the listener is added, so building the list neither changes
            // the value nor closes it.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            // Ignores the new state, so touching the item already chosen also closes the list;
            // SetValue then finds no change and notifies nobody.
            toggle->onValueChanged.AddListener(*this, [this, index](bool) {
                SetValue(index);
                Hide();
            });
        }
    }
    // The original served only as the mould for the copies and must not show as an additional row.
    item->sceneObject().SetActive(false);

    // The content grows to hold every item; a list taller than its items shrinks to them.
    if (content) {
        // What the content has beyond one item is kept as padding. Content 28 high with items of
        // 20 keeps 8, so five options need 108.
        const float extra = content->rect().height - itemHeight;
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           extra + itemHeight * static_cast<float>(options.size()));
        const float spare = listRect->rect().height - content->rect().height;
        // A list 150 high around content of 108 loses the spare 42. Content taller than the list
        // leaves the list's height alone.
        if (spare > 0.0f) listRect->SetSizeDelta(listRect->sizeDelta() - glm::vec2(0.0f, spare));
    }
    // Activated last, once the items are filled in and the sizes are final.
    list->SetActive(true);
}

void Dropdown::Hide() {
    if (list_) {
        // Focus inside the list goes back to the dropdown rather than away with the list.
        EventSystem* events = EventSystem::current();
        SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        // Focus has to move before the list is destroyed, while the selected object's ancestry can
        // still be checked.
        if (selected && selected->transform().IsChildOf(list_->transform())) {
            events->SetSelectedGameObject(&sceneObject());
        }
        Destroy(list_.get());
    }
    if (blocker_) Destroy(blocker_.get());
    // Clearing both references makes isExpanded() false at once and turns a repeated Hide into a
    // no-op.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace ic

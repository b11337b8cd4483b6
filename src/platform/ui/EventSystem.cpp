/*
 * Turns touches, mouse hover, wheel and navigation requests into handler calls on scene objects.
 * Each entry point first gathers the graphics that take raycasts into one shared list, then tests
 * screen points against it, so a raycast is only as fresh as the last gathering. What a pointer
 * pressed, entered and drags is kept per pointer id between frames, and this decides who gets the
 * matching up, click, exit and end-drag calls. Presses and navigation share one selection and one
 * flag for whether it is shown.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Guarded.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiWalker.h"

namespace ic {

IC_REGISTER_COMPONENT(EventSystem);

namespace {
// Two presses on the same object this close together count as a double click.
constexpr double kDoubleClickSeconds = 0.3;
}  // namespace

using namespace execute_events;

// Only the two settings are visited; pointers, targets and selection are run-time state.
void EventSystem::Fields(FieldVisitor& f) {
    f("pixelDragThreshold", pixelDragThreshold);
    f("sendNavigationEvents", sendNavigationEvents);
}

void EventSystem::OnEnable() {
    if (UiSystem* ui = FindSystem<UiSystem>()) ui->AddEventSystem(*this);
}

void EventSystem::OnDisable() {
    if (UiSystem* ui = FindSystem<UiSystem>()) ui->RemoveEventSystem(*this);
}

EventSystem* EventSystem::current() {
    UiSystem* ui = FindSystem<UiSystem>();
    return ui ? ui->eventSystem() : nullptr;
}

// Targets are stored in canvas order and, within a canvas, in walk order, which RaycastAll reads
// backwards to get the topmost first. The clip is copied with each graphic, so a later hit test
// needs no second walk.
void EventSystem::CollectTargets() {
    targets_.clear();
    UiSystem* ui = FindSystem<UiSystem>();
    if (!ui) return;
    for (Canvas* canvas : ui->SortedCanvases()) {
        WalkCanvas(*canvas, [this](Graphic& g, const UiWalkState& state) {
            if (g.raycastTarget && state.group.blocksRaycasts) targets_.push_back({&g, state.clip});
        });
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<RaycastResult> hits;
    // With three targets the last is tested first and gets depth 2, so a higher depth means nearer
    // the top.
    for (size_t i = targets_.size(); i-- > 0;) {
        Graphic* g = targets_[i].graphic.get();
        // Checked again here because a handler run since the targets were collected may have
        // destroyed or disabled the graphic.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (targets_[i].clip && !targets_[i].clip->Contains(screen)) continue;
        if (!g->Raycast(screen)) continue;
        RaycastResult hit;
        hit.gameObject = &g->sceneObject();
        hit.graphic = g;
        hit.screenPosition = screen;
        hit.depth = static_cast<int>(i);
        hits.push_back(hit);
    }
    return hits;
}

RaycastResult EventSystem::RaycastTop(glm::vec2 screen) const {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessPointers(const std::vector<Touch>& touches) {
    // A released pointer stays in the map until the next call, so queries made later in its last
    // frame still find it. Dropping it here also makes a reused finger id start as a new pointer.
    std::erase_if(pointers_, [](const auto& entry) { return entry.second.released_; });
    const bool fingersDown = std::any_of(pointers_.begin(), pointers_.end(),
                                         [](const auto& entry) { return entry.first != kMousePointerId; });
    // Nothing to raycast for: no walk through the canvases.
    if (touches.empty() && !fingersDown) return;
    CollectTargets();
    std::set<int> present;
    for (const Touch& t : touches) present.insert(t.fingerId);
    for (auto& [id, p] : pointers_) {
        // Release only marks the entry and leaves it in the map, so this loop can go on over
        // pointers_. The hovering mouse is skipped because it is never in the list of touches.
        if (id != kMousePointerId && !present.contains(id)) Release(p, true);
    }

    for (const Touch& touch : touches) {
        auto found = pointers_.find(touch.fingerId);
        const bool fresh = found == pointers_.end();
        PointerEventData& p = fresh ? pointers_[touch.fingerId] : found->second;
        if (fresh) {
            p.pointerId = touch.fingerId;
            p.position = touch.position;
        }
        p.Reset();
        p.button = PointerButton::Left;
        // Must come before the position is overwritten: from (10, 10) to (13, 10) gives a delta of
        // (3, 0).
        p.delta = touch.position - p.position;
        p.position = touch.position;
        p.pointerCurrentRaycast = RaycastTop(p.position);

        // A finger first seen mid-gesture still presses: its start was missed, not skipped.
        const bool pressed = touch.phase == TouchPhase::Began || fresh;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Press and release are not exclusive: a new touch that already reads Ended does both in
        // this call, so a tap shorter than a frame still clicks.
        if (pressed) Press(p);
        if (released) {
            Release(p, touch.phase == TouchPhase::Canceled);
        } else {
            EnterExit(p, p.pointerCurrentRaycast.gameObject.get());
            Drag(p);
        }
    }
}

void EventSystem::ProcessHover(glm::vec2 position) {
    // The first call only records a position; a later, different one sets the flag, which then
    // stays set. From there on a resting mouse is raycast again on each call, so UI that moves
    // beneath it still gets enter and exit.
    if (lastMouse_ && *lastMouse_ != position) mouseMoved_ = true;
    lastMouse_ = position;
    if (!mouseMoved_) return;
    CollectTargets();
    PointerEventData& p = pointers_[kMousePointerId];
    p.pointerId = kMousePointerId;
    p.Reset();
    p.delta = position - p.position;
    p.position = position;
    p.pointerCurrentRaycast = RaycastTop(position);
    EnterExit(p, p.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessScroll(glm::vec2 position, glm::vec2 delta) {
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    CollectTargets();
    // A temporary event, so scrolling leaves the stored hover state of the mouse untouched.
    PointerEventData p;
    p.pointerId = kMousePointerId;
    p.position = position;
    p.scrollDelta = delta;
    p.pointerCurrentRaycast = RaycastTop(position);
    ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.gameObject.get(), "OnScroll",
                                     [&](IScrollHandler& h) { h.OnScroll(p); });
}

// Climbs from the hit object to the first one with an enabled, interactable Selectable, passing
// over those that are not. When there is none, as on a press over empty space, the selection is
// cleared.
void EventSystem::SelectOnPress(SceneObject* hit) {
    SceneObject* selectable = nullptr;
    for (SceneObject* o = hit; o && !selectable; o = o->parentObject()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            if (s->isActiveAndEnabled() && s->IsInteractable()) selectable = o;
        }
    }
    SetSelectedGameObject(selectable);
}

void EventSystem::Navigate(const NavigationRequest& request) {
    UiSystem* ui = FindSystem<UiSystem>();
    if (!sendNavigationEvents || !request.any() || !ui) return;
    const std::vector<Canvas*> canvases = ui->SortedCanvases();
    if (request.cancel) Cancel(canvases);
    if (!request.move && request.tab == 0 && !request.submit) return;

    // Needed before Reachable, whose callback raycasts against this list.
    CollectTargets();
    const std::vector<NavigationTarget> targets = ui_navigation::Reachable(
        canvases, glm::vec2(ui->screenSize()), [this](glm::vec2 point) { return RaycastTop(point).gameObject.get(); });
    SceneObject* selected = selected_.get();
    const NavigationTarget* current =
        ui_navigation::Find(selected ? selected->GetComponent<Selectable>() : nullptr, targets);
    // A move or Tab wins over a submit in the same request, because this branch returns.
    if (request.move || request.tab != 0) {
        if (const NavigationTarget* next = NextSelection(current, request, targets)) {
            SetSelectedGameObject(&next->selectable->sceneObject());
            selectionShown_ = true;
        }
        return;
    }
    // A selection nobody can see, or one out of reach behind a panel, is not pressed.
    if (current && selectionShown_) Guarded(*current->selectable, "OnSubmit", [&] { current->selectable->OnSubmit(); });
}

// With no reachable selection it starts at the first widget on top. Otherwise a hidden selection
// is returned as it is, so the caller merely shows it; only a shown one goes on to Tab or a move.
const NavigationTarget* EventSystem::NextSelection(const NavigationTarget* current, const NavigationRequest& request,
                                                   const std::vector<NavigationTarget>& targets) {
    if (!current) return ui_navigation::FirstOnTop(targets);
    // The first key only shows where the focus is.
    if (!selectionShown_) return current;
    if (request.tab != 0) return ui_navigation::InOrder(current->selectable, request.tab, targets);
    bool taken = false;
    // The caller guarantees a move or a Tab, and Tab returned above, so request.move holds a value
    // here. A widget that uses the move itself returns true and keeps the selection.
    Guarded(*current->selectable, "OnMove", [&] { taken = current->selectable->OnMove(*request.move); });
    if (taken) return current;
    const NavigationTarget* found = ui_navigation::InDirection(current->rect, *request.move, targets);
    return found ? found : current;
}

void EventSystem::Cancel(const std::vector<Canvas*>& canvases) {
    bool closed = false;
    for (Selectable* selectable : ui_navigation::Enabled(canvases)) {
        // OnCancel stands left of the "or" so that it runs for each widget, even after an earlier
        // one has closed something.
        Guarded(*selectable, "OnCancel", [&] { closed = selectable->OnCancel() || closed; });
    }
    if (closed) NavigationInput::UseCancel();
}

void EventSystem::Press(PointerEventData& p) {
    SceneObject* hit = p.pointerCurrentRaycast.gameObject.get();
    p.eligibleForClick = true;
    p.delta = glm::vec2(0.0f);
    p.dragging = false;
    // Set before OnPointerDown runs, so a handler can turn the threshold off for this press.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    selectionShown_ = false;
    SelectOnPress(hit);
    // Entering comes before the down event, so a finger, which never hovered, still sends
    // OnPointerEnter first.
    EnterExit(p, hit);

    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, "OnPointerDown",
                                                                 [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Lets an object with only a click handler be pressed. If a child handles down and its parent
    // handles click, the child is the pressed one; Release then finds the parent as click target,
    // and no click is sent.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    const double now = Time::unscaledTime();
    if (pressed && pressed == p.pointerPress.get() && now - p.clickTime < kDoubleClickSeconds) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    // Fixed at the press, so the drag stays with this object even when the pointer leaves it.
    p.pointerDrag = GetEventHandler<IDragHandler>(hit);
}

// Handlers hear up, then click, then end of drag, then exit. A click needs the release to land on
// the object that was pressed; a cancelled pointer gets the rest of the sequence without it.
void EventSystem::Release(PointerEventData& p, bool cancelled) {
    SceneObject* pressed = p.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    SceneObject* clickTarget = GetEventHandler<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.get());
    if (!cancelled && pressed && pressed == clickTarget && p.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging) {
        Execute<IEndDragHandler>(p.pointerDrag.get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
    EnterExit(p, nullptr);
    p.released_ = true;
}

void EventSystem::Drag(PointerEventData& p) {
    SceneObject* target = p.pointerDrag.get();
    if (!target || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const glm::vec2 moved = p.position - p.pressPosition;
        const auto threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (p.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Execute<IBeginDragHandler>(target, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // Dragging something else than what was pressed lets the press go: no click follows.
    if (p.pointerPress && p.pointerPress.get() != target) {
        Execute<IPointerUpHandler>(p.pointerPress.get(), "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // The frame that starts a drag sends both OnBeginDrag and OnDrag. When the drag target is also
    // the pressed object, the press is kept and a click can still follow.
    Execute<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
}

// Exits what the pointer left and enters what it reached, up to their nearest common ancestor.
// With A and B under one panel, going from A to B exits A and enters B, and the panel hears
// nothing; going from A to the panel only exits A.
void EventSystem::EnterExit(PointerEventData& p, SceneObject* entered) {
    SceneObject* before = p.pointerEnter.get();
    // When the entered object was destroyed, its reference reads null while hovered still lists
    // its ancestors, so moving to nothing must go on and send them their exits.
    if (entered == before && (entered || p.hovered.empty())) return;
    auto exit = [&](SceneObject* o) {
        Execute<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    };
    if (!entered || !before) {
        // Taken out of the event first, so exit handlers see an empty hovered list and cannot
        // disturb the loop.
        const std::vector<Ref<SceneObject>> leaving = std::move(p.hovered);
        p.hovered.clear();
        for (const Ref<SceneObject>& o : leaving) exit(o.get());
        p.pointerEnter = nullptr;
        if (!entered) return;
    }
    // Objects above both stay entered.
    std::set<SceneObject*> above;
    for (SceneObject* o = entered; o; o = o->parentObject()) above.insert(o);
    SceneObject* common = nullptr;
    for (SceneObject* o = before; o; o = o->parentObject()) {
        if (above.contains(o)) {
            common = o;
            break;
        }
    }
    for (SceneObject* o = before; o && o != common; o = o->parentObject()) {
        exit(o);
        // Also drops references to objects destroyed in the meantime.
        std::erase_if(p.hovered, [o](const Ref<SceneObject>& h) { return h.get() == o || !h; });
    }
    p.pointerEnter = entered;
    for (SceneObject* o = entered; o && o != common; o = o->parentObject()) {
        Execute<IPointerEnterHandler>(o, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        p.hovered.emplace_back(o);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    return p && p->pointerCurrentRaycast.isValid();
}

bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& entry) { return entry.second.pointerCurrentRaycast.isValid(); });
}

// The result points into the map and is valid until the entry is erased, at the start of the
// ProcessPointers call after its release.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

}  // namespace ic

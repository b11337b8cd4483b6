#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/ui/NavigationInput.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Canvas;
class Graphic;
struct NavigationTarget;

// Turns pointers into UI events (one per scene). Each frame the UI system
// hands it the input hub's touches (the mouse's left button is touch 0) and
// the mouse for hovering and the wheel; tests may call the Process functions
// themselves. Several fingers are tracked at once, each on its own.
// It also keeps the selection that keyboard and gamepad navigation move: a
// press selects what it lands on without showing it; the first navigation key
// shows the selection, and the next press hides it again.
class EventSystem final : public Component {
    IC_COMPONENT(EventSystem)
public:
    // The mouse hovering with no button down.
    static constexpr int kMousePointerId = -1;

    // A press becomes a drag once the pointer has moved this far from where it went down.
    int pixelDragThreshold = 10;
    // Off: arrows, Tab, Enter and Escape leave the UI alone (a scene whose
    // keys drive instead).
    bool sendNavigationEvents = true;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The event system of the running scenes, or none.
    static EventSystem* current();

    // One frame of touches. A pointer that is missing from the list counts as
    // cancelled: it is let go without a click.
    void ProcessPointers(const std::vector<Touch>& touches);
    // The mouse with no button down: enter and exit only. Ignored until the
    // mouse first moves, so a window without a mouse hovers over nothing.
    void ProcessHover(glm::vec2 position);
    void ProcessScroll(glm::vec2 position, glm::vec2 delta);

    // Whether a pointer is over UI that takes touches, as of this frame's
    // events (a released pointer still counts in the frame it was let go).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    const PointerEventData* pointer(int pointerId) const;

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* object) { selected_ = object; }
    // Whether the selected widget shows its focus.
    bool selectionShown() const { return selectionShown_; }

    // One frame of keyboard and gamepad navigation. The first move or Tab
    // shows the selection (the topmost canvas's first widget when nothing
    // reachable is selected) without moving it; later ones move it among the
    // widgets in reach. Submit presses the shown selection; cancel closes
    // whatever widget has something open, taking the cancel press from the
    // game only then.
    void Navigate(const NavigationRequest& request);

    // Every graphic under a screen point that takes touches, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screen) const;

private:
    struct Target {
        Ref<Graphic> graphic;
        std::optional<UiRect> clip;
    };

    void CollectTargets();
    RaycastResult RaycastTop(glm::vec2 screen) const;
    void Press(PointerEventData& p);
    void Release(PointerEventData& p, bool cancelled);
    void Drag(PointerEventData& p);
    void EnterExit(PointerEventData& p, SceneObject* entered);
    void SelectOnPress(SceneObject* hit);
    // Where a move or Tab takes the selection; none when nothing is in reach.
    const NavigationTarget* NextSelection(const NavigationTarget* current, const NavigationRequest& request,
                                          const std::vector<NavigationTarget>& targets);
    void Cancel(const std::vector<Canvas*>& canvases);

    std::map<int, PointerEventData> pointers_;
    std::vector<Target> targets_;
    std::optional<glm::vec2> lastMouse_;
    bool mouseMoved_ = false;
    Ref<SceneObject> selected_;
    bool selectionShown_ = false;
};

}  // namespace ic

#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Graphic;

// Turns pointers into UI events (one per scene). Each frame the UI system
// hands it the input hub's touches (the mouse's left button is touch 0) and
// the mouse for hovering and the wheel; tests may call the Process functions
// themselves. Several fingers are tracked at once, each on its own.
class EventSystem final : public Component {
    IC_COMPONENT(EventSystem)
public:
    // The mouse hovering with no button down.
    static constexpr int kMousePointerId = -1;

    // A press becomes a drag once the pointer has moved this far from where it went down.
    int pixelDragThreshold = 10;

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

    std::map<int, PointerEventData> pointers_;
    std::vector<Target> targets_;
    std::optional<glm::vec2> lastMouse_;
    bool mouseMoved_ = false;
    Ref<SceneObject> selected_;
};

}  // namespace ic

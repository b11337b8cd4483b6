#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "support/EngineFixture.h"

namespace ic {
class Canvas;
class Dropdown;
class EventSystem;
class RectTransform;
class UiSystem;
}  // namespace ic

namespace ic::test {

// Lays out a rectangle in its parent (defaults: centred, 100 x 100).
struct RectSpec {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

// An engine with the UI system and an event system, a window of a chosen
// size, and helpers to build canvases and feed touches.
class UiFixture : public EngineFixture {
protected:
    UiFixture();

    // Both the UI's size and the input hub's, so frames stepped later keep it.
    void SetScreen(glm::ivec2 size);
    Canvas& MakeCanvas(int sortingOrder = 0, bool referenceScaler = false);
    RectTransform& MakeRect(Transform& parent, const std::string& name, const RectSpec& place = {});
    // A dropdown of LOW, MID and HIGH at (0, 200) whose 50-unit items hang below it.
    Dropdown& MakeDropdown(Transform& parent);

    static Touch At(int finger, glm::vec2 position, TouchPhase phase);
    void Touches(const std::vector<Touch>& touches);
    // Down and up at one point in two frames.
    void Tap(glm::vec2 position, int finger = 0);

    UiSystem* ui_ = nullptr;
    EventSystem* events_ = nullptr;  // in the scene the test starts with
};

// Writes every pointer event its object gets, as "name.event".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    IC_COMPONENT(PointerLog)
public:
    std::vector<std::string>* sink = nullptr;
    std::vector<glm::vec2> dragPositions;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        dragPositions.push_back(e.position);
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* what) {
        if (sink) sink->push_back(name() + "." + what);
    }
};

}  // namespace ic::test

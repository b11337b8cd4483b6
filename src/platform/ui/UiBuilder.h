#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/ui/TextAnchor.h"

namespace ic {

class Button;
class Canvas;
class Slider;
class Toggle;
class RectTransform;
class SceneObject;
class Text;
class Transform;
class UiImage;

// Where a rectangle sits in its parent. The default fills the parent.
struct UiRectSpec {
    glm::vec2 anchorMin{0.0f, 0.0f};
    glm::vec2 anchorMax{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};

    // A box of `size` whose pivot sits at `anchor` (0..1 in the parent), moved by `offset`.
    static UiRectSpec At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
    // A box of `size` centred on `anchor` (0..1 in the parent), moved by `offset`.
    static UiRectSpec Centered(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
};

// Builds UI trees in code: the authoring program's screens and the platform's
// own panels (the house ad, the consent question).
class UiBuilder {
public:
    // A screen-space canvas scaled from the 1920x1080 reference.
    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
    static RectTransform& MakeRect(Transform& parent, const std::string& name, const UiRectSpec& place = {});
    static UiImage& MakePanel(Transform& parent, const std::string& name, const Color& colour,
                              const UiRectSpec& place = {});
    static Text& MakeLabel(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                           const UiRectSpec& place = {}, TextAnchor alignment = TextAnchor::MiddleCenter,
                           const Color& colour = Color::White());
    // A full-screen modal over everything: its own canvas and event system, a dark
    // backdrop that takes every touch, and a centred card. Returns the card.
    static UiImage& MakeModal(const std::string& name, int sortingOrder, glm::vec2 cardSize);
    // A coloured button with a centred label child named "Text".
    static Button& MakeButton(Transform& parent, const std::string& name, const std::string& label,
                              const UiRectSpec& place, const Color& colour = Color(0.16f, 0.45f, 0.85f, 1.0f));
    // A horizontal slider: a track, a fill and a round handle, in the rectangle.
    static Slider& MakeSlider(Transform& parent, const std::string& name, const UiRectSpec& place, float minValue,
                              float maxValue, float value);
    // A box with a check mark and a label on its right.
    static Toggle& MakeToggle(Transform& parent, const std::string& name, const std::string& label,
                              const UiRectSpec& place, bool isOn);
};

}  // namespace ic

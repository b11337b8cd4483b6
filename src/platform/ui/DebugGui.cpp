/*
 * Records boxes, labels and buttons as a list of ops in call order, each with its tints already
 * applied. Buttons keep no state of their own: they are judged anew on each call from the current
 * touches and the recorded press positions.
 */
#include "platform/ui/DebugGui.h"

namespace ic {

namespace {
// Grey, so that a background colour shows as a dark shade of itself.
constexpr Color kBoxFill{0.25f, 0.25f, 0.25f, 0.7f};
constexpr Color kButtonFill{0.35f, 0.35f, 0.35f, 0.9f};
constexpr Color kButtonHeld{0.5f, 0.5f, 0.5f, 0.9f};
}  // namespace

GuiStyle DebugGui::BoxStyle() {
    GuiStyle style;
    style.alignment = TextAnchor::UpperCenter;
    return style;
}

GuiStyle DebugGui::ButtonStyle() {
    GuiStyle style;
    style.alignment = TextAnchor::MiddleCenter;
    return style;
}

// Multiplies channel by channel, alpha included: a box fill alpha of 0.7 under a color alpha of
// 0.5 becomes 0.35.
Color DebugGui::Tinted(const Color& c, const Color& extra) const {
    return {c.r * color.r * extra.r, c.g * color.g * extra.g, c.b * color.b * extra.b, c.a * color.a * extra.a};
}

void DebugGui::Panel(const UiRect& rect, const Color& fill, std::string_view text, const GuiStyle& style) {
    GuiStyle shown = style;
    // Works on a copy, so the caller's style is not tinted again on its next use.
    shown.textColor = Tinted(style.textColor, contentColor);
    ops_.push_back({rect, Tinted(fill, backgroundColor), std::string(text), shown});
}

void DebugGui::Box(const UiRect& rect, std::string_view text, const GuiStyle& style) {
    Panel(rect, kBoxFill, text, style);
}

void DebugGui::Label(const UiRect& rect, std::string_view text, const GuiStyle& style) {
    Panel(rect, Color::Clear(), text, style);
}

bool DebugGui::Button(const UiRect& rect, std::string_view text, const GuiStyle& style) {
    bool held = false;
    bool clicked = false;
    for (const Touch& t : touches_) {
        auto press = presses_.find(t.fingerId);
        // The press must have begun inside the rectangle; a finger that slides in from elsewhere
        // does nothing. Its entry must still be in presses_ in the frame the touch ends, or the
        // click is lost.
        if (press == presses_.end() || !rect.Contains(press->second)) continue;
        const bool over = rect.Contains(t.position);
        if (t.phase == TouchPhase::Ended && over) clicked = true;
        // Sliding off drops the held look, and sliding back restores it. A cancelled touch neither
        // holds nor clicks.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled && over) held = true;
    }
    Panel(rect, held ? kButtonHeld : kButtonFill, text, style);
    return clicked;
}

}  // namespace ic

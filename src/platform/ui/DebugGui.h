#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/input/Input.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

namespace ic {

struct GuiStyle {
    int fontSize = 14;  // window pixels
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool bold = false;
};

// Immediate-mode boxes, labels and buttons for debug read-outs, in window
// pixels (origin bottom-left, y up), drawn over every canvas. Components draw
// with it from a callback they give UiSystem::AddGui; the calls of one frame
// are drawn that frame.
class DebugGui {
public:
    // Tints all that follows; backgroundColor tints boxes and buttons, contentColor their text.
    Color color = Color::White();
    Color backgroundColor = Color::White();
    Color contentColor = Color::White();

    // Text centred at the top, on a dark translucent panel.
    static GuiStyle BoxStyle();
    // Text centred in the middle.
    static GuiStyle ButtonStyle();

    void Box(const UiRect& rect, std::string_view text = {}, const GuiStyle& style = BoxStyle());
    void Label(const UiRect& rect, std::string_view text, const GuiStyle& style = GuiStyle{});
    // True in the frame a press that began on the button is let go on it.
    bool Button(const UiRect& rect, std::string_view text, const GuiStyle& style = ButtonStyle());

    glm::ivec2 screenSize() const { return screenSize_; }

    struct Op {
        UiRect rect;
        Color fill;  // zero alpha: no panel
        std::string text;
        GuiStyle style;
    };
    const std::vector<Op>& ops() const { return ops_; }

private:
    friend class UiSystem;
    DebugGui(glm::ivec2 screenSize, const std::vector<Touch>& touches, const std::map<int, glm::vec2>& presses)
        : screenSize_(screenSize), touches_(touches), presses_(presses) {}

    Color Tinted(const Color& c, const Color& extra) const;
    void Panel(const UiRect& rect, const Color& fill, std::string_view text, const GuiStyle& style);

    glm::ivec2 screenSize_;
    const std::vector<Touch>& touches_;
    const std::map<int, glm::vec2>& presses_;
    std::vector<Op> ops_;
};

}  // namespace ic

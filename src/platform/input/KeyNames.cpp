/*
 * Keeps one table of names indexed by key code and a reverse map derived from it, so the two
 * directions cannot disagree. Both are built on first use and then stay constant until the program
 * ends. The map's keys are views into the table's strings, so the table must never be changed or
 * rebuilt while the map exists.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <unordered_map>

namespace ic {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Relies on consecutive enum values: two steps from A is C.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

std::array<std::string, kKeyCount> BuildNames() {
    std::array<std::string, kKeyCount> names;
    auto name = [&](KeyCode key, std::string text) { names[static_cast<size_t>(key)] = std::move(text); };
    for (int i = 0; i < 26; ++i) name(Offset(KeyCode::A, i), std::string(1, static_cast<char>('a' + i)));
    for (int i = 0; i < 10; ++i) name(Offset(KeyCode::Alpha0, i), std::string(1, static_cast<char>('0' + i)));
    for (int i = 0; i < 12; ++i) name(Offset(KeyCode::F1, i), "f" + std::to_string(i + 1));
    // Pad 0 is the any-pad block and pads 1 to 4 follow it, hence the <=. Pad 2, button 3 lands 2
    // * 20 + 3 = 43 places after JoystickButton0 and is called "joystick 2 button 3".
    for (int pad = 0; pad <= kMaxGamepads; ++pad) {
        const std::string prefix = pad == 0 ? "joystick button " : "joystick " + std::to_string(pad) + " button ";
        for (int b = 0; b < kGamepadButtons; ++b) {
            name(Offset(KeyCode::JoystickButton0, pad * kGamepadButtons + b), prefix + std::to_string(b));
        }
    }
    name(KeyCode::Space, "space");
    name(KeyCode::Return, "return");
    name(KeyCode::Escape, "escape");
    name(KeyCode::Backspace, "backspace");
    name(KeyCode::Tab, "tab");
    name(KeyCode::Delete, "delete");
    name(KeyCode::LeftShift, "left shift");
    name(KeyCode::RightShift, "right shift");
    name(KeyCode::LeftControl, "left ctrl");
    name(KeyCode::RightControl, "right ctrl");
    name(KeyCode::LeftAlt, "left alt");
    name(KeyCode::RightAlt, "right alt");
    name(KeyCode::UpArrow, "up");
    name(KeyCode::DownArrow, "down");
    name(KeyCode::LeftArrow, "left");
    name(KeyCode::RightArrow, "right");
    name(KeyCode::PageUp, "page up");
    name(KeyCode::PageDown, "page down");
    name(KeyCode::Home, "home");
    name(KeyCode::End, "end");
    name(KeyCode::Minus, "-");
    name(KeyCode::Equals, "=");
    name(KeyCode::Comma, ",");
    name(KeyCode::Period, ".");
    name(KeyCode::KeypadEnter, "keypad enter");
    return names;
}

const std::array<std::string, kKeyCount>& Names() {
    static const std::array<std::string, kKeyCount> names = BuildNames();
    return names;
}

const std::unordered_map<std::string_view, KeyCode>& Lookup() {
    static const std::unordered_map<std::string_view, KeyCode> lookup = [] {
        std::unordered_map<std::string_view, KeyCode> map;
        // Starts at 1 because None has no name to look up.
        for (int i = 1; i < kKeyCount; ++i) map.emplace(Names()[static_cast<size_t>(i)], static_cast<KeyCode>(i));
        return map;
    }();
    return lookup;
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // The match is exact, so "A" is not found while "a" is.
    auto it = Lookup().find(name);
    if (it == Lookup().end()) return std::nullopt;
    return it->second;
}

std::string KeyName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Covers negative and too large values cast to KeyCode as well, which would index outside the
    // table.
    if (index <= 0 || index >= kKeyCount) return {};
    return Names()[static_cast<size_t>(index)];
}

}  // namespace ic

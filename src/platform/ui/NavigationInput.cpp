#include "platform/ui/NavigationInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace ic {
namespace {

// A button of any pad, numbered as the input hub lays pads out (the d-pad is
// 11 up, 12 down, 13 left, 14 right).
constexpr KeyCode PadButton(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + button);
}
constexpr KeyCode kPadA = PadButton(0);
constexpr KeyCode kPadB = PadButton(1);

constexpr MoveDirection kDirections[] = {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up,
                                        MoveDirection::Down};

struct DirectionKeys {
    KeyCode arrow;
    KeyCode pad;
};

// In MoveDirection's order.
constexpr DirectionKeys kDirectionKeys[] = {
    {KeyCode::LeftArrow, PadButton(13)},
    {KeyCode::RightArrow, PadButton(14)},
    {KeyCode::UpArrow, PadButton(11)},
    {KeyCode::DownArrow, PadButton(12)},
};

const DirectionKeys& KeysFor(MoveDirection direction) { return kDirectionKeys[static_cast<size_t>(direction)]; }

// A press and its release may both fall between two frames: it still counts.
bool Held(MoveDirection direction) {
    const DirectionKeys& keys = KeysFor(direction);
    return Input::GetKey(keys.arrow) || Input::GetKey(keys.pad) || Input::GetKeyDown(keys.arrow) ||
           Input::GetKeyDown(keys.pad);
}

bool PressedNow(MoveDirection direction) {
    const DirectionKeys& keys = KeysFor(direction);
    return Input::GetKeyDown(keys.arrow) || Input::GetKeyDown(keys.pad);
}

std::optional<MoveDirection> StickDirection() {
    for (int pad = 1; pad <= kMaxGamepads; ++pad) {
        const float x = Input::GetGamepadAxis(pad, "left x");
        const float y = Input::GetGamepadAxis(pad, "left y");
        if (std::max(std::abs(x), std::abs(y)) < NavigationInput::kStickThreshold) continue;
        if (std::abs(x) >= std::abs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
        return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
    }
    return std::nullopt;
}

// The direction asked for now: a fresh press first, then the one already
// repeating while it stays held (a second arrow held with it does not take
// over), then any held one.
std::optional<MoveDirection> Asked(std::optional<MoveDirection> repeating) {
    for (MoveDirection direction : kDirections) {
        if (PressedNow(direction)) return direction;
    }
    const std::optional<MoveDirection> stick = StickDirection();
    if (repeating && (Held(*repeating) || stick == repeating)) return repeating;
    for (MoveDirection direction : kDirections) {
        if (Held(direction)) return direction;
    }
    return stick;
}

}  // namespace

NavigationRequest NavigationInput::Read(double now) {
    NavigationRequest request;
    const std::optional<MoveDirection> asked = Asked(held_);
    if (!asked) {
        held_.reset();
    } else if (asked != held_ || PressedNow(*asked)) {
        held_ = asked;
        nextRepeat_ = now + kRepeatDelay;
        request.move = asked;
    } else if (now >= nextRepeat_) {
        request.move = asked;
        nextRepeat_ += kRepeatInterval;
        // After a stall the repeats go on at their pace instead of catching up.
        if (nextRepeat_ <= now) nextRepeat_ = now + kRepeatInterval;
    }
    if (Input::GetKeyDown(KeyCode::Tab)) {
        request.tab = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? -1 : 1;
    }
    request.submit =
        Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(kPadA);
    request.cancel = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(kPadB);
    return request;
}

void NavigationInput::UseCancel() {
    InputFeed::UseKeyDown(KeyCode::Escape);
    InputFeed::UseKeyDown(kPadB);
}

}  // namespace ic

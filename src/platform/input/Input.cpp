/*
 * Keeps one shared record of input that InputFeed writes and Input reads. BeginFrame has to run
 * before a frame's events are fed: it clears the last frame's presses, releases and scroll and
 * moves touches to their next phase, while held keys, axes and positions carry over. Events then
 * update held state and mark a press or release only where something changed. Touch events edit
 * private records, and Publish copies the visible part of them into the list the game reads.
 * Gamepad buttons live in the key table, so key queries cover them as well.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/HubRegistry.h"
#include "platform/input/GamepadAxes.h"
#include "platform/input/KeyNames.h"

namespace ic {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr int kMouseButtons = 3;

struct TouchRecord {
    Touch touch;
    glm::vec2 frameStart{0.0f};  // where the finger was when this frame began
    bool endPending = false;     // lifted in the frame it landed: ends next frame, so Began is seen
};

struct Gamepad {
    std::array<bool, kGamepadButtons> buttons{};
    std::array<float, kGamepadAxisNames.size()> axes{};
};

struct Buttons {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
};

struct MouseButtons {
    std::array<bool, kMouseButtons> held{};
    std::array<bool, kMouseButtons> down{};
    std::array<bool, kMouseButtons> up{};
};

struct InputState {
    Buttons keys;
    MouseButtons mouse;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 scroll{0.0f};
    // Landing order, which is also the index order of GetTouch. Ended fingers stay here until the
    // next BeginFrame, and while one is here the mouse does not show as a touch.
    std::vector<TouchRecord> fingers;
    std::optional<TouchRecord> mouseTouch;
    std::vector<Touch> visible;  // what touches() shows: the fingers, else the mouse
    std::array<Gamepad, kMaxGamepads> gamepads{};
    int gamepadCount = 0;
    glm::vec3 acceleration{0.0f};
    bool accelerometer = false;
    // Headless runs lay their UI out for the default window.
    glm::ivec2 screen{1280, 720};
};

// Built on first call, so the registrar below and code in other files can reach it during static
// initialization, whatever order that runs in.
InputState& State() {
    static InputState state;
    return state;
}

// Unlike InputFeed::Reset, which releases what is held, a new engine forgets the
// devices too: its own window and pads tell them again.
const HubRegistry::Registrar kRegistered{[] { State() = InputState{}; }};

// A negative key turns into a huge unsigned number, so the one upper bound check rejects it too.
// Count itself is rejected because it equals the table size.
std::optional<size_t> KeyIndex(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    if (key == KeyCode::None || index >= kKeyCount) return std::nullopt;
    return index;
}

void Change(KeyCode key, bool pressed) {
    const auto index = KeyIndex(key);
    if (!index) return;
    Buttons& keys = State().keys;
    // Key repeat from the platform stops here, so a held key reports down only once. A press and
    // release within one frame set both down and up and leave held false.
    if (keys.held[*index] == pressed) return;
    keys.held[*index] = pressed;
    (pressed ? keys.down : keys.up)[*index] = true;
}

bool Read(const std::array<bool, kKeyCount>& table, KeyCode key) {
    const auto index = KeyIndex(key);
    return index && table[*index];
}

bool ReadNamed(const std::array<bool, kKeyCount>& table, std::string_view name) {
    const auto key = KeyFromName(name);
    return key && Read(table, *key);
}

bool ValidMouseButton(int button) { return button >= 0 && button < kMouseButtons; }

// Gamepad 0 stands for any pad, 1 to 4 for a particular one. Pad 2, button 3 gives JoystickButton0
// + 2 * 20 + 3, which is Joystick2Button0 + 3. Callers check the ranges first.
KeyCode PadKey(int gamepad, int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + gamepad * kGamepadButtons + button);
}

std::optional<size_t> AxisIndex(std::string_view axis) {
    auto it = std::find(kGamepadAxisNames.begin(), kGamepadAxisNames.end(), axis);
    if (it == kGamepadAxisNames.end()) return std::nullopt;
    return static_cast<size_t>(it - kGamepadAxisNames.begin());
}

// Needed after every change to a touch record, since readers see only the copies made here. A
// single finger is enough to hide the mouse touch.
void Publish() {
    InputState& s = State();
    s.visible.clear();
    if (!s.fingers.empty()) {
        for (const TouchRecord& r : s.fingers) s.visible.push_back(r.touch);
    } else if (s.mouseTouch) {
        s.visible.push_back(s.mouseTouch->touch);
    }
}

TouchRecord Landed(int fingerId, glm::vec2 position) {
    TouchRecord r;
    r.touch.fingerId = fingerId;
    r.touch.position = position;
    r.touch.phase = TouchPhase::Began;
    // Starting from the landing point makes a move later in the same frame report its distance
    // from there.
    r.frameStart = position;
    return r;
}

bool Live(const TouchRecord& r) { return r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled; }

void Move(TouchRecord& r, glm::vec2 position) {
    r.touch.position = position;
    // Measured from the start of the frame rather than the last event, so several moves add up:
    // from x = 10 to 14 and then 17 gives 7, not 3.
    r.touch.deltaPosition = position - r.frameStart;
    // Began is kept even when the finger moves in its first frame; otherwise the game could miss
    // the landing.
    if (r.touch.phase == TouchPhase::Stationary) r.touch.phase = TouchPhase::Moved;
}

void Lift(TouchRecord& r, glm::vec2 position) {
    Move(r, position);
    if (r.touch.phase == TouchPhase::Began) {
        r.endPending = true;
    } else {
        r.touch.phase = TouchPhase::Ended;
    }
}

// False once the touch has been shown ended for a frame.
bool Advance(TouchRecord& r) {
    if (!Live(r)) return false;
    r.touch.deltaPosition = glm::vec2(0.0f);
    r.frameStart = r.touch.position;
    // A quick tap shows as Began in its first frame, Ended in the second, and is gone in the
    // third. A touch that did not move since the last frame stays Stationary.
    r.touch.phase = r.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
    r.endPending = false;
    return true;
}

TouchRecord* FindFinger(int fingerId) {
    for (TouchRecord& r : State().fingers) {
        // A lifted finger no longer matches, even while its end is still pending, so late moves or
        // a second lift for the same id are ignored.
        if (r.touch.fingerId == fingerId && Live(r) && !r.endPending) return &r;
    }
    return nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Read(State().keys.held, key); }
bool Input::GetKeyDown(KeyCode key) { return Read(State().keys.down, key); }
bool Input::GetKeyUp(KeyCode key) { return Read(State().keys.up, key); }
bool Input::GetKey(std::string_view name) { return ReadNamed(State().keys.held, name); }
bool Input::GetKeyDown(std::string_view name) { return ReadNamed(State().keys.down, name); }
bool Input::GetKeyUp(std::string_view name) { return ReadNamed(State().keys.up, name); }

// Covers keys, gamepad buttons and mouse buttons. A finger landing does not count, because touches
// set no entry in these tables.
bool Input::anyKeyDown() {
    const InputState& s = State();
    auto any = [](const auto& table) { return std::find(table.begin(), table.end(), true) != table.end(); };
    return any(s.keys.down) || any(s.mouse.down);
}

bool Input::GetMouseButton(int button) { return ValidMouseButton(button) && State().mouse.held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidMouseButton(button) && State().mouse.down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidMouseButton(button) && State().mouse.up[button]; }
glm::vec2 Input::mousePosition() { return State().mousePosition; }
glm::vec2 Input::mouseScrollDelta() { return State().scroll; }

int Input::touchCount() { return static_cast<int>(State().visible.size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& visible = State().visible;
    if (index < 0 || index >= static_cast<int>(visible.size())) {
        Touch none;
        none.fingerId = -1;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return visible[static_cast<size_t>(index)];
}

// This is the live list, rebuilt by Publish, so references to its elements must not be kept across
// later feed calls or frames.
const std::vector<Touch>& Input::touches() { return State().visible; }

int Input::gamepadCount() { return State().gamepadCount; }

float Input::GetGamepadAxis(int gamepad, std::string_view axis) {
    const auto index = AxisIndex(axis);
    if (!index || gamepad < 1 || gamepad > kMaxGamepads) return 0.0f;
    // Pads are numbered from 1 but stored from 0.
    return State().gamepads[static_cast<size_t>(gamepad - 1)].axes[*index];
}

glm::vec3 Input::acceleration() { return State().accelerometer ? State().acceleration : glm::vec3(0.0f); }
bool Input::accelerometerAvailable() { return State().accelerometer; }
glm::ivec2 Input::screenSize() { return State().screen; }

void InputFeed::BeginFrame() {
    InputState& s = State();
    s.keys.down.fill(false);
    s.keys.up.fill(false);
    s.mouse.down.fill(false);
    s.mouse.up.fill(false);
    s.scroll = glm::vec2(0.0f);
    // Advance changes the touch as well as judging it, so it must run once per frame: a second run
    // would drop an Ended touch before the game saw it.
    std::erase_if(s.fingers, [](TouchRecord& r) { return !Advance(r); });
    if (s.mouseTouch && !Advance(*s.mouseTouch)) s.mouseTouch.reset();
    Publish();
}

void InputFeed::SetKey(KeyCode key, bool down) { Change(key, down); }

void InputFeed::UseKeyDown(KeyCode key) {
    const auto index = KeyIndex(key);
    if (!index) return;
    std::array<bool, kKeyCount>& down = State().keys.down;
    // Only the press is hidden; the key still reads as held, and its release will still be
    // reported.
    down[*index] = false;
    // Any-pad buttons give 0 to 19 here and go on to clear every pad's entry. Joystick1Button0
    // gives 20, so a single pad's key clears just itself.
    const int button = static_cast<int>(key) - static_cast<int>(KeyCode::JoystickButton0);
    if (button < 0 || button >= kGamepadButtons) return;
    for (int pad = 1; pad <= kMaxGamepads; ++pad) down[static_cast<size_t>(PadKey(pad, button))] = false;
}

void InputFeed::SetMouseButton(int button, bool down) {
    if (!ValidMouseButton(button)) return;
    InputState& s = State();
    if (s.mouse.held[button] == down) return;
    s.mouse.held[button] = down;
    (down ? s.mouse.down : s.mouse.up)[button] = true;
    if (button != 0) return;
    // Pressing the mouse while a finger is in the list makes no touch, and lifting that finger
    // later does not create one.
    if (down && s.fingers.empty()) {
        s.mouseTouch = Landed(0, s.mousePosition);
    } else if (!down && s.mouseTouch && Live(*s.mouseTouch)) {
        Lift(*s.mouseTouch, s.mousePosition);
    }
    Publish();
}

void InputFeed::SetMousePosition(glm::vec2 position) {
    InputState& s = State();
    s.mousePosition = position;
    // Once the button is up the touch stays where it was released, though the mouse position
    // itself keeps following.
    if (s.mouseTouch && Live(*s.mouseTouch) && !s.mouseTouch->endPending) {
        Move(*s.mouseTouch, position);
        Publish();
    }
}

void InputFeed::AddScroll(glm::vec2 delta) { State().scroll += delta; }

void InputFeed::TouchDown(int fingerId, glm::vec2 position) {
    InputState& s = State();
    // A real finger takes over from the mouse; the mouse press does not come back.
    s.mouseTouch.reset();
    // Any older record with this id goes first, even one still waiting to show its end, so an id
    // never appears twice.
    std::erase_if(s.fingers, [&](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
    s.fingers.push_back(Landed(fingerId, position));
    Publish();
}

void InputFeed::TouchMove(int fingerId, glm::vec2 position) {
    if (TouchRecord* r = FindFinger(fingerId)) {
        Move(*r, position);
        Publish();
    }
}

void InputFeed::TouchUp(int fingerId, glm::vec2 position) {
    if (TouchRecord* r = FindFinger(fingerId)) {
        Lift(*r, position);
        Publish();
    }
}

void InputFeed::SetGamepadButton(int gamepad, int button, bool down) {
    if (gamepad < 1 || gamepad > kMaxGamepads || button < 0 || button >= kGamepadButtons) return;
    InputState& s = State();
    // Stored before the any-pad scan below, which reads this table.
    s.gamepads[static_cast<size_t>(gamepad - 1)].buttons[static_cast<size_t>(button)] = down;
    Change(PadKey(gamepad, button), down);
    const bool anyPad = std::any_of(s.gamepads.begin(), s.gamepads.end(),
                                    [&](const Gamepad& pad) { return pad.buttons[static_cast<size_t>(button)]; });
    // The any-pad key is held while at least one pad holds the button. With pads 1 and 2 both
    // holding it, letting go on pad 1 releases only that pad's key; the any-pad key goes up when
    // pad 2 lets go.
    Change(PadKey(0, button), anyPad);
}

void InputFeed::SetGamepadAxis(int gamepad, std::string_view axis, float value) {
    const auto index = AxisIndex(axis);
    if (!index || gamepad < 1 || gamepad > kMaxGamepads) return;
    State().gamepads[static_cast<size_t>(gamepad - 1)].axes[*index] = std::clamp(value, -1.0f, 1.0f);
}

void InputFeed::SetGamepadCount(int count) { State().gamepadCount = std::clamp(count, 0, kMaxGamepads); }

void InputFeed::SetAcceleration(glm::vec3 gravityUnits, bool available) {
    State().acceleration = gravityUnits;
    State().accelerometer = available;
}

void InputFeed::SetScreenSize(glm::ivec2 size) { State().screen = size; }

// Clears the tables directly instead of going through Change, so no key reports a release. A key
// still physically down reads as up until it is pressed again, and its later release event is
// ignored.
void InputFeed::Reset() {
    InputState& s = State();
    s.keys = {};
    s.mouse = {};
    s.scroll = glm::vec2(0.0f);
    s.fingers.clear();
    s.mouseTouch.reset();
    s.gamepads = {};
    // Without this the game would still see the touches that were just cleared.
    Publish();
}

}  // namespace ic

/*
 * Passes SDL events to InputFeed one at a time: Translate picks a helper by event type, the helper
 * converts ids and coordinates, and the result goes straight into the feed. Only events that
 * concern the whole application come back to the caller, as an AppEvent. The object remembers what
 * later events depend on: the window size for flipping coordinates, the fingers now down, the pad
 * slots, the chosen accelerometer and whether the game is paused. Controller events count only
 * after AttachGamepad has given the controller a number, and sensor readings only after one of the
 * Use...Accelerometer calls.
 */
#include "platform/input/sdl/SdlInputTranslator.h"

#include <algorithm>

#include <SDL_sensor.h>
#include <SDL_touch.h>

#include "platform/input/GamepadAxes.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/SdlKeys.h"

namespace ic {
namespace {

// SDL axis values run from -32768 to 32767, so dividing by this gives 1 at one end and slightly
// past -1 at the other; the clamp in TranslateControllerAxis trims that.
constexpr float kStickRange = 32767.0f;

// SDL numbers mouse buttons left 1, middle 2, right 3; the game's are left 0, right 1, middle 2.
int MouseButtonNumber(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Side buttons have no number here; Translate still hands the -1 on to InputFeed.
        default: return -1;
    }
}

}  // namespace

// Publishes the size at once, so the feed knows it before any resize event arrives.
SdlInputTranslator::SdlInputTranslator(glm::ivec2 windowSize) : windowSize_(windowSize) {
    InputFeed::SetScreenSize(windowSize);
}

// Pixel rows count from the bottom: SDL's top row y = 0 becomes height - 1.
glm::vec2 SdlInputTranslator::FromWindow(int x, int y) const {
    // In a window 720 pixels high, y = 700 becomes 19 and the bottom row, 719, becomes 0.
    return {static_cast<float>(x), static_cast<float>(windowSize_.y - 1 - y)};
}

// SDL divides finger positions by (size - 1), so 1.0 is the last pixel.
glm::vec2 SdlInputTranslator::FromNormalised(float x, float y) const {
    // In a 1280 by 720 window, (0.5, 0.25) becomes (639.5, 539.25).
    return {x * static_cast<float>(windowSize_.x - 1), (1.0f - y) * static_cast<float>(windowSize_.y - 1)};
}

// Input events change InputFeed and return None; the return value is set only by window,
// background, foreground and quit events.
AppEvent SdlInputTranslator::Translate(const SDL_Event& event) {
    AppEvent result = AppEvent::None;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held; dropping the repeats leaves one
            // press and one release.
            if (!event.key.repeat) {
                InputFeed::SetKey(KeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers too; their mouse copies would press twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputFeed::SetMousePosition(FromWindow(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                // The position goes first, so the press lands where the click happened even if no
                // motion event came before it.
                InputFeed::SetMousePosition(FromWindow(event.button.x, event.button.y));
                InputFeed::SetMouseButton(MouseButtonNumber(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its amounts with the opposite sign, so they are turned
                // back: a flipped preciseY of -1 is added as 1.
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                InputFeed::AddScroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event.tfinger);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int pad = GamepadNumber(event.cbutton.which);
            const int button = GamepadButtonNumber(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            // Pad 0 means the controller holds no number, so its buttons are dropped.
            if (pad > 0) InputFeed::SetGamepadButton(pad, button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            TranslateControllerAxis(event.caxis);
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            // accelId_ holds either a joystick id or a sensor id, and the two may be the same
            // number, so the source has to match as well as the id.
            if (accelSource_ == AccelSource::Gamepad && event.csensor.which == accelId_ &&
                event.csensor.sensor == SDL_SENSOR_ACCEL) {
                Accelerate(event.csensor.data);
            }
            break;
        case SDL_SENSORUPDATE:
            if (accelSource_ == AccelSource::Device && event.sensor.which == accelId_) Accelerate(event.sensor.data);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, result);
            break;
        // A phone sends the game to the background instead of minimising it.
        case SDL_APP_DIDENTERBACKGROUND:
            // paused_ is shared with the minimise and restore events, so a second pause signal in
            // a row returns None and Resumed only ever follows a pause.
            if (!paused_) result = AppEvent::Paused;
            paused_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_) result = AppEvent::Resumed;
            paused_ = false;
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            result = AppEvent::Quit;
            break;
        default:
            break;
    }
    return result;
}

// Writes result only for events that matter to the application; otherwise the caller's None
// stands.
void SdlInputTranslator::TranslateWindowEvent(const SDL_WindowEvent& event, AppEvent& result) {
    switch (event.event) {
        // SDL sends this for size changes made by the user and by the program alike. windowSize_
        // must follow, or later mouse and finger positions would be flipped against the old
        // height.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowSize_ = {event.data1, event.data2};
            InputFeed::SetScreenSize(windowSize_);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            result = AppEvent::FocusGained;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            result = AppEvent::FocusLost;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) result = AppEvent::Paused;
            paused_ = true;
            break;
        // Also sent after un-maximising, which was never a pause.
        case SDL_WINDOWEVENT_RESTORED:
            if (paused_) result = AppEvent::Resumed;
            paused_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            result = AppEvent::Quit;
            break;
        default:
            break;
    }
}

// Looks a finger up by device and finger id together, since a finger id alone need not be unique
// across touch devices. An unknown finger gets a new id only when assign is true, otherwise -1.
int SdlInputTranslator::FingerId(const SDL_TouchFingerEvent& event, bool assign) {
    for (const Finger& f : fingers_) {
        if (f.device == event.touchId && f.finger == event.fingerId) return f.id;
    }
    if (!assign) return -1;
    // Takes the lowest id not in use: with 0 and 1 down, lifting 0 lets the next finger have 0
    // while the other keeps 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({event.touchId, event.fingerId, id});
    return id;
}

void SdlInputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // SDL's copies of mouse presses; the hub makes the mouse a touch itself.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const glm::vec2 position = FromNormalised(event.x, event.y);
    // Only a finger going down may claim an id; a move or lift from a finger not on the list gives
    // -1 and is ignored.
    const int id = FingerId(event, event.type == SDL_FINGERDOWN);
    if (id < 0) return;
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::TouchDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::TouchMove(id, position);
    } else {
        InputFeed::TouchUp(id, position);
        // Forgetting the finger frees its id for the next touch.
        std::erase_if(fingers_, [&](const Finger& f) { return f.id == id; });
    }
}

void SdlInputTranslator::TranslateControllerAxis(const SDL_ControllerAxisEvent& event) {
    const int pad = GamepadNumber(event.which);
    if (pad == 0) return;
    // The axis number indexes kGamepadAxisNames below, so one past its end is dropped here.
    if (event.axis >= kGamepadAxisNames.size()) return;
    // SDL orders its axes as the hub's names; its sticks point y down, the game's up.
    float value = std::clamp(static_cast<float>(event.value) / kStickRange, -1.0f, 1.0f);
    // A stick pushed fully up reads -32768, is clamped to -1 and becomes 1. X axes and triggers
    // keep their sign.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
    InputFeed::SetGamepadAxis(pad, kGamepadAxisNames[event.axis], value);
}

// SDL reports the push that holds the device up (+1 g away from the ground at
// rest); the game reads gravity's own direction in gravity units.
void SdlInputTranslator::Accelerate(const float* metresPerSecond2) {
    const glm::vec3 push(metresPerSecond2[0], metresPerSecond2[1], metresPerSecond2[2]);
    // A reading of (0, 9.80665, 0) becomes (0, -1, 0).
    InputFeed::SetAcceleration(-push / SDL_STANDARD_GRAVITY, true);
}

int SdlInputTranslator::AttachGamepad(SDL_JoystickID id) {
    // Attaching the same controller twice returns the number it already has and takes no second
    // slot.
    if (const int existing = GamepadNumber(id)) return existing;
    // Slots count from 0 and pad numbers from 1: with pads 1 and 3 taken, slot 1 is free and the
    // result is 2.
    auto free = std::find(gamepads_.begin(), gamepads_.end(), std::nullopt);
    if (free == gamepads_.end()) return 0;
    *free = id;
    PublishGamepadCount();
    return static_cast<int>(free - gamepads_.begin()) + 1;
}

void SdlInputTranslator::DetachGamepad(SDL_JoystickID id) {
    const int pad = GamepadNumber(id);
    if (pad == 0) return;
    // Buttons and axes are reset before the slot is freed, so the next controller given this
    // number does not inherit held input.
    for (int button = 0; button < kGamepadButtons; ++button) InputFeed::SetGamepadButton(pad, button, false);
    for (std::string_view axis : kGamepadAxisNames) InputFeed::SetGamepadAxis(pad, axis, 0.0f);
    gamepads_[static_cast<size_t>(pad - 1)].reset();
    PublishGamepadCount();
    // If this controller fed the acceleration, its last reading would otherwise stay in force. An
    // empty optional never equals an id, so other sources are left alone.
    if (gamepadAccelerometer() == id) ClearAccelerometer();
}

void SdlInputTranslator::PublishGamepadCount() const {
    // Counts filled slots, not the highest number: pads 1 and 3 alone give 2.
    InputFeed::SetGamepadCount(static_cast<int>(std::count_if(gamepads_.begin(), gamepads_.end(),
                                                              [](const auto& pad) { return pad.has_value(); })));
}

int SdlInputTranslator::GamepadNumber(SDL_JoystickID id) const {
    // Empty slots never compare equal to an id, so only attached controllers are found.
    auto it = std::find(gamepads_.begin(), gamepads_.end(), id);
    return it == gamepads_.end() ? 0 : static_cast<int>(it - gamepads_.begin()) + 1;
}

void SdlInputTranslator::UseDeviceAccelerometer(SDL_SensorID id) {
    // Replaces any earlier source; events from the old one no longer match in Translate.
    accelSource_ = AccelSource::Device;
    accelId_ = id;
    InputFeed::SetAcceleration(glm::vec3(0.0f), true);
}

void SdlInputTranslator::UseGamepadAccelerometer(SDL_JoystickID id) {
    accelSource_ = AccelSource::Gamepad;
    accelId_ = id;
    InputFeed::SetAcceleration(glm::vec3(0.0f), true);
}

void SdlInputTranslator::ClearAccelerometer() {
    // accelId_ keeps its old value, which no event is compared with while the source is None.
    accelSource_ = AccelSource::None;
    InputFeed::SetAcceleration(glm::vec3(0.0f), false);
}

std::optional<SDL_JoystickID> SdlInputTranslator::gamepadAccelerometer() const {
    // With a device source accelId_ is a sensor id, which must not be returned as a joystick id.
    if (accelSource_ != AccelSource::Gamepad) return std::nullopt;
    return accelId_;
}

}  // namespace ic

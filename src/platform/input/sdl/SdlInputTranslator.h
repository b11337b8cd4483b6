#pragma once

#include <array>
#include <optional>
#include <vector>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace ic {

// What an event means for the application as a whole rather than for input.
enum class AppEvent { None, FocusGained, FocusLost, Paused, Resumed, Quit };

// Turns SDL's events into the input hub's terms (InputFeed): scancodes to
// keys, top-left window coordinates to bottom-left pixels, SDL's finger and
// joystick ids to small numbers. It calls no SDL function, so tests can feed
// it hand-made events.
class SdlInputTranslator {
public:
    explicit SdlInputTranslator(glm::ivec2 windowSize);

    AppEvent Translate(const SDL_Event& event);

    // A connected controller gets the lowest free pad number from 1; 0 when
    // every number is taken (its events are then ignored).
    int AttachGamepad(SDL_JoystickID id);
    // Releases everything the pad held.
    void DetachGamepad(SDL_JoystickID id);
    // 0 when the controller is not attached.
    int GamepadNumber(SDL_JoystickID id) const;

    // Which sensor feeds Input::acceleration(); choosing one makes the
    // accelerometer available at once (zero until its first reading).
    void UseDeviceAccelerometer(SDL_SensorID id);
    void UseGamepadAccelerometer(SDL_JoystickID id);
    void ClearAccelerometer();
    std::optional<SDL_JoystickID> gamepadAccelerometer() const;

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };
    enum class AccelSource { None, Device, Gamepad };

    void TranslateWindowEvent(const SDL_WindowEvent& event, AppEvent& result);
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateControllerAxis(const SDL_ControllerAxisEvent& event);
    void Accelerate(const float* metresPerSecond2);
    void PublishGamepadCount() const;
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    int FingerId(const SDL_TouchFingerEvent& event, bool assign);

    glm::ivec2 windowSize_;
    std::array<std::optional<SDL_JoystickID>, kMaxGamepads> gamepads_;
    std::vector<Finger> fingers_;
    AccelSource accelSource_ = AccelSource::None;
    Sint32 accelId_ = 0;
    bool paused_ = false;
};

}  // namespace ic

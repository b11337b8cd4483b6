#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"

namespace ic {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are pixels from the bottom-left corner, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The input state of the current frame, read by the game (a static hub).
// "Down" and "up" are true only during the frame the change was seen in.
// The mouse's left button also shows as touch 0 while no real finger is down,
// so everything that a finger drives works with the mouse.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name: "space", "left", "a", "f11", "joystick button 0", "joystick 1 button 10".
    // An unknown name reads as not pressed.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();  // y > 0 scrolls away from the player

    static int touchCount();
    // Out of range: a touch with fingerId -1 in phase Canceled.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Gamepads count from 1 in names; axes are -1..1 ("left x", "left y" up
    // positive, "right x", "right y", "left trigger" and "right trigger" 0..1).
    static int gamepadCount();
    static float GetGamepadAxis(int gamepad, std::string_view axis);

    // Gravity units in the device's frame; zero when there is no sensor.
    static glm::vec3 acceleration();
    static bool accelerometerAvailable();

    // The window's size in pixels (the UI scales to it).
    static glm::ivec2 screenSize();
};

// Writes the input hub: the platform's event pump, and tests.
class InputFeed {
public:
    // Starts a new frame: clears the per-frame changes, advances touch phases.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    // Hides this frame's press of the key from everyone who reads it later in
    // the frame (the UI took it). An any-pad button takes every pad's press with it.
    static void UseKeyDown(KeyCode key);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(glm::vec2 position);
    static void AddScroll(glm::vec2 delta);
    static void TouchDown(int fingerId, glm::vec2 position);
    static void TouchMove(int fingerId, glm::vec2 position);
    static void TouchUp(int fingerId, glm::vec2 position);
    static void SetGamepadButton(int gamepad, int button, bool down);
    static void SetGamepadAxis(int gamepad, std::string_view axis, float value);
    static void SetGamepadCount(int count);
    static void SetAcceleration(glm::vec3 gravityUnits, bool available);
    static void SetScreenSize(glm::ivec2 size);
    // Back to nothing pressed (scene changes, tests).
    // Device facts stay: screen size, gamepad count, accelerometer, mouse position.
    static void Reset();
};

}  // namespace ic

/*
 * Feeds hand-made SDL events to SdlInputTranslator and checks the outcome on both of its outputs.
 * Input effects land in the shared hub and are read through Input, while window and lifecycle
 * changes come back as the AppEvent that Translate returns. The helper functions fill in the event
 * fields a test needs and leave the rest zero. Pads and accelerometers are not discovered from
 * events here: tests attach or choose them by calling the translator, and events from other
 * devices must have no effect.
 */
#include <SDL_events.h>
#include <SDL_sensor.h>
#include <SDL_touch.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/sdl/SdlInputTranslator.h"

namespace ic::test {
namespace {

// The expected pixels below follow from this size: x runs from 0 to 799 and y from 0 to 599.
constexpr glm::ivec2 kWindow{800, 600};

// Hand-made SDL events, as SDL would deliver them.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL gives the direction of a key both in the event type and in state, so the two are kept in
    // agreement.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    return e;
}

// The which field names the mouse. SDL_TOUCH_MOUSEID in it marks an event that SDL made up from a
// touch.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    // The cast cuts fractions off, so a step of 0.5 is 0 in y and survives in preciseY alone.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y growing downwards, not
// as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// What data1 and data2 mean depends on the event id. For a size change they are the new width and
// height.
SDL_Event WindowEvent(Uint8 id, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL's controller events carry the joystick instance id in which. That is not the pad number from
// 1 up that AttachGamepad hands out.
SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Accelerometer readings are in metres per second squared, so one g is SDL_STANDARD_GRAVITY.
SDL_Event DeviceSensor(Sint32 which, glm::vec3 data) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = which;
    e.sensor.data[0] = data.x;
    e.sensor.data[1] = data.y;
    e.sensor.data[2] = data.z;
    return e;
}

SDL_Event PadSensor(SDL_JoystickID pad, SDL_SensorType sensor, glm::vec3 data) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = pad;
    e.csensor.sensor = sensor;
    e.csensor.data[0] = data.x;
    e.csensor.data[1] = data.y;
    e.csensor.data[2] = data.z;
    return e;
}

class Translation : public ::testing::Test {
protected:
    // Runs after translator_ has been built. The translator is new for each test, so pad numbers,
    // finger ids and the chosen sensor start over, whereas the hub is shared and needs the reset.
    void SetUp() override {
        InputFeed::Reset();
        InputFeed::BeginFrame();
    }
    void TearDown() override { InputFeed::Reset(); }

    AppEvent Feed(const SDL_Event& event) { return translator_.Translate(event); }

    SdlInputTranslator translator_{kWindow};
};

TEST_F(Translation, ScancodesBecomeKeys) {
    const std::vector<std::pair<SDL_Scancode, KeyCode>> cases = {
        {SDL_SCANCODE_A, KeyCode::A},          {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},     {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},     {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},      {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},   {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
        {SDL_SCANCODE_PERIOD, KeyCode::Period}, {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    };
    for (const auto& [scancode, key] : cases) {
        EXPECT_EQ(Feed(Key(SDL_KEYDOWN, scancode)), AppEvent::None);
        EXPECT_TRUE(Input::GetKeyDown(key)) << SDL_GetScancodeName(scancode);
        Feed(Key(SDL_KEYUP, scancode));
        EXPECT_TRUE(Input::GetKeyUp(key)) << SDL_GetScancodeName(scancode);
        EXPECT_FALSE(Input::GetKey(key));
        // Ends the edges of this key before the next one is tried. After the last pass it also
        // leaves a frame without presses, which the anyKeyDown check below depends on.
        InputFeed::BeginFrame();
    }
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_5));
    EXPECT_FALSE(Input::anyKeyDown()) << "keys without a code press nothing";
}

TEST_F(Translation, KeyRepeatsAreNoNewPresses) {
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    InputFeed::BeginFrame();
    // The repeat arrives in a later frame, when the first press's down edge is over, so a down
    // edge seen now could come from the repeat alone.
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
}

TEST_F(Translation, MousePositionsCountFromTheBottomLeft) {
    Feed(MouseMotion(10, 0));
    // SDL counts y from the top and the hub from the bottom, so y becomes height - 1 - y. Row 0
    // turns into 599 and row 599 into 0.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, kWindow.y - 1));
    Feed(MouseMotion(799, 599));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(799, 0));

    // The button event moves the mouse by itself, with no motion event before it: 600 - 1 - 100 =
    // 499. The position has to be set before the press, or the touch would begin at the old place.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 499));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 499));

    // The numbering differs from SDL's by more than an offset: SDL counts left, middle, right as
    // 1, 2, 3, while here right is 1 and middle is 2.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 100));
    EXPECT_TRUE(Input::GetMouseButton(1)) << "right";
    EXPECT_TRUE(Input::GetMouseButton(2)) << "middle";
    Feed(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // A resized window flips against its new height.
    Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
    EXPECT_EQ(Input::screenSize(), glm::ivec2(1024, 768));
    Feed(MouseMotion(0, 0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 767));
}

TEST_F(Translation, MouseCopiesOfTouchesAreIgnored) {
    // SDL can deliver a touch a second time as mouse events. Taking those as well would press the
    // left button for a finger that already has its own touch.
    Feed(MouseMotion(5, 5, SDL_TOUCH_MOUSEID));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 0));
    EXPECT_EQ(Input::touchCount(), 0);

    // The same rule in the other direction: a finger event that SDL made from the mouse would
    // double the touch the hub derives from the left button.
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(Input::touchCount(), 0) << "finger copies of mouse presses";
}

TEST_F(Translation, WheelScrollsAwayFromThePlayerPositive) {
    Feed(Wheel(1.0f));
    Feed(Wheel(0.5f));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 1.5f));
    InputFeed::BeginFrame();
    // A flipped direction means the system reports scrolling with the opposite sign, so 2 is
    // turned into -2.
    Feed(Wheel(2.0f, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, -2.0f));
}

TEST_F(Translation, FingersGetSmallIdsAndWindowPixels) {
    // Too large for 32 bits, which shows that SDL's finger ids can't simply be passed on as the
    // small ids that game code reads.
    const SDL_FingerID first = 1234567890123;
    const SDL_FingerID second = 42;
    Feed(Finger(SDL_FINGERDOWN, first, 0.5f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, second, 0.0f, 1.0f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Fractions scale by size - 1 and y is flipped: (0.5, 0.25) gives 0.5 * 799 = 399.5 and 0.75 *
    // 599 = 449.25. The corner (0, 1) lands exactly on pixel (0, 0).
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(0.5f * 799, 0.75f * 599));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 0));

    InputFeed::BeginFrame();
    Feed(Finger(SDL_FINGERMOTION, second, 1.0f, 0.0f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(799, 599));
    Feed(Finger(SDL_FINGERUP, first, 0.5f, 0.25f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    InputFeed::BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    ASSERT_EQ(Input::touchCount(), 2);
    // The new finger takes over id 0 but stands at index 1, since the list keeps the older finger,
    // with id 1, in front. Id and index are therefore not interchangeable.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a lifted finger's id is free again";
    Feed(Finger(SDL_FINGERMOTION, 999, 0.3f, 0.3f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "unknown fingers are ignored";
}

TEST_F(Translation, ControllersGetPadNumbersButtonsAndAxes) {
    EXPECT_EQ(translator_.AttachGamepad(77), 1);
    EXPECT_EQ(translator_.AttachGamepad(78), 2);
    EXPECT_EQ(translator_.AttachGamepad(77), 1) << "attaching twice keeps the number";
    EXPECT_EQ(Input::gamepadCount(), 2);

    // Button numbers are not SDL's own values throughout: START is 6 in SDL but 7 here, and
    // RIGHTSTICK is 8 but 10 here, while A and Y keep 0 and 3.
    const std::vector<std::tuple<SDL_JoystickID, SDL_GameControllerButton, std::string>> buttons = {
        {78, SDL_CONTROLLER_BUTTON_A, "joystick 2 button 0"},
        {77, SDL_CONTROLLER_BUTTON_Y, "joystick 1 button 3"},
        {77, SDL_CONTROLLER_BUTTON_START, "joystick 1 button 7"},
        {77, SDL_CONTROLLER_BUTTON_RIGHTSTICK, "joystick 1 button 10"},
        {78, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "joystick 2 button 14"},
    };
    for (const auto& [pad, button, name] : buttons) {
        Feed(PadButton(SDL_CONTROLLERBUTTONDOWN, pad, button));
        EXPECT_TRUE(Input::GetKeyDown(name)) << name;
        Feed(PadButton(SDL_CONTROLLERBUTTONUP, pad, button));
        EXPECT_FALSE(Input::GetKey(name)) << name;
    }

    // Both ends of the range must come out as exactly one in size, though -32768 and 32767 differ
    // by one in magnitude. SDL's stick y grows downwards, so the two y axes change sign, while x
    // and the trigger keep theirs.
    Feed(PadAxis(77, SDL_CONTROLLER_AXIS_LEFTY, -32768));
    Feed(PadAxis(77, SDL_CONTROLLER_AXIS_LEFTX, 16384));
    Feed(PadAxis(77, SDL_CONTROLLER_AXIS_RIGHTY, 32767));
    Feed(PadAxis(78, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "left y"), 1.0f) << "stick pushed up";
    EXPECT_NEAR(Input::GetGamepadAxis(1, "left x"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "right y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(2, "right trigger"), 1.0f);

    // Id 99 was never attached, so it has no pad number. The any-pad name is checked because it
    // would show the press whichever pad it had been booked to.
    Feed(PadButton(SDL_CONTROLLERBUTTONDOWN, 99, SDL_CONTROLLER_BUTTON_A));
    Feed(PadAxis(99, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_FALSE(Input::GetKey("joystick button 0")) << "an unattached controller";
}

TEST_F(Translation, DetachingAPadReleasesItAndFreesItsNumber) {
    translator_.AttachGamepad(77);
    translator_.AttachGamepad(78);
    Feed(PadButton(SDL_CONTROLLERBUTTONDOWN, 77, SDL_CONTROLLER_BUTTON_START));
    Feed(PadAxis(77, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    InputFeed::BeginFrame();

    // No button-up or axis event will follow from a pad that is gone, so detaching has to release
    // START and centre the stick itself. Otherwise both would stay as they were.
    translator_.DetachGamepad(77);
    EXPECT_TRUE(Input::GetKeyUp("joystick 1 button 7"));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "left x"), 0.0f);
    EXPECT_EQ(Input::gamepadCount(), 1);
    // Number 0 means not attached. The freed number 1 goes to the next pad, and pad 78 keeps
    // number 2, so numbers don't shift while a game is running and the count can be lower than the
    // highest number.
    EXPECT_EQ(translator_.GamepadNumber(77), 0);
    EXPECT_EQ(translator_.AttachGamepad(79), 1);
    EXPECT_EQ(translator_.GamepadNumber(78), 2);

    EXPECT_EQ(translator_.AttachGamepad(80), 3);
    EXPECT_EQ(translator_.AttachGamepad(81), 4);
    EXPECT_EQ(translator_.AttachGamepad(82), 0) << "a fifth pad gets no number";
    EXPECT_EQ(Input::gamepadCount(), 4);
}

TEST_F(Translation, WindowAndLifecycleEvents) {
    // The order matters, because the translator remembers whether it is paused. A restore resumes
    // only after a minimise, and a second minimise or a second return to the foreground reports
    // None, so Paused and Resumed come in pairs.
    const std::vector<std::pair<SDL_Event, AppEvent>> sequence = {
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), AppEvent::FocusLost},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), AppEvent::FocusGained},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), AppEvent::None},  // after un-maximising
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), AppEvent::Paused},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), AppEvent::None},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), AppEvent::Resumed},
        {Of(SDL_APP_DIDENTERBACKGROUND), AppEvent::Paused},
        {Of(SDL_APP_DIDENTERFOREGROUND), AppEvent::Resumed},
        {Of(SDL_APP_DIDENTERFOREGROUND), AppEvent::None},
        {WindowEvent(SDL_WINDOWEVENT_MOVED, 10, 10), AppEvent::None},
        {WindowEvent(SDL_WINDOWEVENT_CLOSE), AppEvent::Quit},
        {Of(SDL_QUIT), AppEvent::Quit},
    };
    for (size_t i = 0; i < sequence.size(); ++i) {
        EXPECT_EQ(Feed(sequence[i].first), sequence[i].second) << "event " << i;
    }
}

TEST_F(Translation, AccelerometerReadsGravityFromTheChosenSensor) {
    // A sensor at rest measures the push that holds it up, so SDL reports plus one g on the upward
    // axis.
    const glm::vec3 atRest(0.0f, SDL_STANDARD_GRAVITY, 0.0f);
    Feed(DeviceSensor(5, atRest));
    EXPECT_FALSE(Input::accelerometerAvailable()) << "no sensor chosen";

    translator_.UseDeviceAccelerometer(5);
    EXPECT_TRUE(Input::accelerometerAvailable());
    // Choosing a sensor makes the accelerometer available at once, but it reads zero until the
    // first event arrives.
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.0f));
    Feed(DeviceSensor(5, atRest));
    // The reading is divided by one g and negated: (0, g, 0) becomes (0, -1, 0), and the pad's
    // -0.5 g on x below becomes 0.5.
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, -1, 0)) << "gravity points down";
    Feed(DeviceSensor(6, {SDL_STANDARD_GRAVITY, 0, 0}));
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, -1, 0)) << "another sensor";

    translator_.AttachGamepad(77);
    // Takes over from device sensor 5, whose next reading must not change the value. The gyro
    // event comes from the same pad, so the sensor type has to be checked as well as the pad.
    translator_.UseGamepadAccelerometer(77);
    Feed(PadSensor(77, SDL_SENSOR_ACCEL, {-SDL_STANDARD_GRAVITY * 0.5f, 0, 0}));
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.5f, 0, 0));
    Feed(PadSensor(77, SDL_SENSOR_GYRO, {3, 3, 3}));
    Feed(DeviceSensor(5, atRest));
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.5f, 0, 0)) << "only the pad's accelerometer counts now";

    // Losing the pad leaves no accelerometer at all. The device sensor chosen earlier does not
    // come back by itself.
    translator_.DetachGamepad(77);
    EXPECT_FALSE(Input::accelerometerAvailable());
    EXPECT_EQ(translator_.gamepadAccelerometer(), std::nullopt);
}

}  // namespace
}  // namespace ic::test

/*
 * Pins down the contract between InputFeed, which writes keys, mouse, touches, pads and sensors,
 * and Input, which reads them back. BeginFrame is the frame boundary: it ends the down and up
 * edges, scroll and touch movement of the frame before, while held keys and positions carry on.
 * Both sides are static and share one state, so the fixture resets it around its tests. Most tests
 * follow one pattern: feed, read within the same frame, call NextFrame, read again. The last test
 * leaves the fixture aside and checks what a newly made engine starts with.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "support/HubResetCheck.h"

namespace ic::test {
namespace {

// Every test starts from nothing pressed, in a fresh frame.
class InputHub : public ::testing::Test {
protected:
    // Reset releases what an earlier test left pressed, and BeginFrame then opens a frame without
    // edges. Device facts such as screen size and pad count outlive Reset, so a test that depends
    // on one has to feed it itself.
    void SetUp() override {
        InputFeed::Reset();
        InputFeed::BeginFrame();
    }
    void TearDown() override { InputFeed::Reset(); }

    static void NextFrame() { InputFeed::BeginFrame(); }
};

// One key's three answers in the order down, held, up. Comparing them together also catches an
// edge that shows up where none is expected.
struct KeyState {
    bool down, held, up;
    bool operator==(const KeyState&) const = default;
};

KeyState StateOf(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }
KeyState StateOf(const std::string& name) {
    return {Input::GetKeyDown(name), Input::GetKey(name), Input::GetKeyUp(name)};
}

// Pad keys lie in blocks of kGamepadButtons codes. Block 0 stands for any pad and blocks 1 upwards
// for the numbered pads, so PadKey(2, 7) is 2 * kGamepadButtons + 7 codes past JoystickButton0,
// and PadKey(0, 7) is the same button on whichever pad.
KeyCode PadKey(int pad, int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + pad * kGamepadButtons + button);
}

// Down and up are edges that last until the next BeginFrame, while held lasts from press to
// release. The states run {1,1,0}, {0,1,0}, {0,0,1}, {0,0,0}, read by key code and by name alike.
TEST_F(InputHub, KeysGoDownStayHeldAndComeUpOncePerFrame) {
    InputFeed::SetKey(KeyCode::Space, true);
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{true, true, false}));
    EXPECT_EQ(StateOf("space"), (KeyState{true, true, false}));
    EXPECT_TRUE(Input::anyKeyDown());
    NextFrame();
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{false, true, false}));
    EXPECT_FALSE(Input::anyKeyDown());
    InputFeed::SetKey(KeyCode::Space, true);  // a held key reported again is no new press
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{false, true, false}));
    NextFrame();
    InputFeed::SetKey(KeyCode::Space, false);
    EXPECT_EQ(StateOf("space"), (KeyState{false, false, true}));
    NextFrame();
    EXPECT_EQ(StateOf(KeyCode::Space), (KeyState{false, false, false}));
}

// Both edges have to survive until the frame ends, even though the key is no longer held.
// Otherwise a tap shorter than a frame would be lost to code that polls once per frame.
TEST_F(InputHub, ATapWithinOneFrameIsBothDownAndUp) {
    InputFeed::SetKey(KeyCode::E, true);
    InputFeed::SetKey(KeyCode::E, false);
    EXPECT_EQ(StateOf(KeyCode::E), (KeyState{true, false, true}));
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputHub, NamesReadTheirKeys) {
    const std::vector<std::pair<std::string, KeyCode>> cases = {
        {"space", KeyCode::Space},         {"left", KeyCode::LeftArrow},     {"up", KeyCode::UpArrow},
        {"a", KeyCode::A},                 {"z", KeyCode::Z},                {"0", KeyCode::Alpha0},
        {"9", KeyCode::Alpha9},            {"f11", KeyCode::F11},            {"escape", KeyCode::Escape},
        {"left shift", KeyCode::LeftShift}, {"right ctrl", KeyCode::RightControl}, {"page down", KeyCode::PageDown},
        {"-", KeyCode::Minus},             {".", KeyCode::Period},           {"keypad enter", KeyCode::KeypadEnter},
        {"joystick button 0", KeyCode::JoystickButton0},
        {"joystick button 19", PadKey(0, 19)},
        {"joystick 1 button 10", PadKey(1, 10)},
        {"joystick 2 button 7", PadKey(2, 7)},
        {"joystick 4 button 19", PadKey(4, 19)},
    };
    for (const auto& [name, key] : cases) {
        InputFeed::SetKey(key, true);
        EXPECT_EQ(StateOf(name), (KeyState{true, true, false})) << name;
        // Releases the key without a key-up, so the name must read as untouched straight away and
        // the next case starts with nothing held.
        InputFeed::Reset();
        EXPECT_EQ(StateOf(name), (KeyState{false, false, false})) << name;
    }
}

TEST_F(InputHub, UnknownNamesReadAsNotPressedEvenWithEveryKeyDown) {
    // With each code from 1 up to Count pressed, a name that wrongly resolves to some key would
    // read as held and fail below. With nothing pressed, such a mistake would go unnoticed.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) InputFeed::SetKey(static_cast<KeyCode>(k), true);
    // Names match exactly: case counts and spaces are not trimmed. The numbers probe just outside
    // the valid ranges, such as button 20 after 19, and pads 0 and 5 around 1 to 4.
    for (const std::string name : {"", "Space", "SPACE", "leftarrow", "f13", "f0", "joystick button 20",
                                   "joystick 0 button 1", "joystick 5 button 0", "joystick 1 button", " a", "a "}) {
        EXPECT_EQ(StateOf(name), (KeyState{false, false, false})) << '"' << name << '"';
    }
    // None and Count are no real keys, so they read as not held although the codes between them
    // are down.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST(KeyNames, EveryKeyHasOneNameThatReadsBack) {
    std::vector<std::string> seen;
    // Walks the enum by number, so the codes from 1 to Count - 1 must have no gaps. A key added to
    // the enum without a name stops the test here and reports its number.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        const std::string name = KeyName(key);
        ASSERT_FALSE(name.empty()) << "key " << k;
        EXPECT_EQ(KeyFromName(name), key) << name;
        seen.push_back(name);
    }
    // Sorting puts equal names side by side, which is what adjacent_find needs to spot a
    // duplicate.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(KeyName(KeyCode::None), "");
}

TEST_F(InputHub, AUsedPressIsGoneForTheRestOfTheFrameButTheKeyStaysHeld) {
    InputFeed::SetKey(KeyCode::Escape, true);
    InputFeed::SetKey(KeyCode::Return, true);
    // Takes away the down edge alone. The key stays held, so its later release still gives a
    // key-up in the next frame, and Return keeps its own press.
    InputFeed::UseKeyDown(KeyCode::Escape);
    EXPECT_EQ(StateOf(KeyCode::Escape), (KeyState{false, true, false}));
    EXPECT_EQ(StateOf(KeyCode::Return), (KeyState{true, true, false})) << "other keys keep their press";
    NextFrame();
    InputFeed::SetKey(KeyCode::Escape, false);
    EXPECT_EQ(StateOf(KeyCode::Escape), (KeyState{false, false, true}));
}

TEST_F(InputHub, UsingAnAnyPadButtonTakesEachPadsPressOfIt) {
    InputFeed::SetGamepadButton(1, 1, true);
    InputFeed::SetGamepadButton(3, 1, true);
    InputFeed::SetGamepadButton(2, 0, true);
    // The any-pad code reaches button 1 on pads 1 and 3 as well as the shared "joystick button 1".
    // Without that, code reading a numbered pad would still see a press that had been used. Pad 2
    // holds button 0 and is not affected.
    InputFeed::UseKeyDown(PadKey(0, 1));
    for (const char* name : {"joystick button 1", "joystick 1 button 1", "joystick 3 button 1"}) {
        EXPECT_EQ(StateOf(name), (KeyState{false, true, false})) << name;
    }
    EXPECT_EQ(StateOf("joystick 2 button 0"), (KeyState{true, true, false})) << "another button keeps its press";
}

TEST_F(InputHub, MouseButtonsPositionAndScroll) {
    InputFeed::SetMousePosition({40, 30});
    InputFeed::SetMouseButton(1, true);
    // Scroll adds up within a frame, 1 + 2 = 3, and starts again from zero after NextFrame. The
    // mouse position, in contrast, carries over.
    InputFeed::AddScroll({0, 1});
    InputFeed::AddScroll({0, 2});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Button numbers outside the known ones, on either side, read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 30));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));
    EXPECT_EQ(Input::touchCount(), 0) << "only the left button is a finger";
    NextFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 30));
    InputFeed::SetMouseButton(1, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(InputHub, TheLeftMouseButtonIsTouchZero) {
    InputFeed::SetMousePosition({10, 20});
    InputFeed::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, glm::vec2(10, 20));

    NextFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::SetMousePosition({12, 21});
    // Two moves in one frame give one delta, measured from where the frame began: (15, 25) - (10,
    // 20) = (5, 5), not the (3, 4) of the last move.
    InputFeed::SetMousePosition({15, 25});
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, glm::vec2(15, 25));
    EXPECT_EQ(t.deltaPosition, glm::vec2(5, 5)) << "the whole frame's movement";

    NextFrame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, glm::vec2(0, 0));
    InputFeed::SetMouseButton(0, false);
    // The released touch stays in the list for the rest of this frame with phase Ended, so a
    // reader gets to see it, and it is dropped at the next BeginFrame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    InputFeed::SetMousePosition({50, 50});
    EXPECT_EQ(Input::touchCount(), 0) << "hovering is no touch";
}

// A touch has a single phase at a time, so unlike a key it can't report press and release
// together. Began is shown for the frame of the click and Ended is held back one frame, which
// makes the touch last two frames.
TEST_F(InputHub, AClickWithinOneFrameShowsBeganThenEnded) {
    InputFeed::SetMouseButton(0, true);
    InputFeed::SetMouseButton(0, false);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputHub, TwoFingersKeepTheirOwnPhasesAndDeltas) {
    InputFeed::TouchDown(0, {100, 100});
    InputFeed::TouchDown(1, {300, 200});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    NextFrame();
    InputFeed::TouchMove(1, {290, 230});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Deltas are kept per finger: (290, 230) - (300, 200) = (-10, 30), while finger 0 did not
    // move.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(-10, 30));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    NextFrame();
    InputFeed::TouchMove(0, {110, 100});
    // The lift brings a last position of its own. The delta covers the move and the lift together,
    // from x 100 through 110 to 120, which gives 20.
    InputFeed::TouchUp(0, {120, 100});
    const Touch lifted = Input::GetTouch(0);
    EXPECT_EQ(lifted.phase, TouchPhase::Ended);
    EXPECT_EQ(lifted.position, glm::vec2(120, 100));
    EXPECT_EQ(lifted.deltaPosition, glm::vec2(20, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    NextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes an index into the current list, not a finger id. Once finger 0 is dropped,
    // finger 1 moves up to index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    InputFeed::TouchMove(7, {0, 0});  // a finger that is not down
    InputFeed::TouchUp(7, {0, 0});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches().front().phase, TouchPhase::Stationary);

    // An index past the end gives a placeholder with finger id -1 and phase Canceled instead of
    // failing.
    const Touch none = Input::GetTouch(1);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
}

TEST_F(InputHub, TheMouseYieldsToRealFingers) {
    InputFeed::SetMousePosition({10, 10});
    InputFeed::SetMouseButton(0, true);
    NextFrame();
    // The first real finger replaces the mouse touch at once, so the count stays 1 and index 0 now
    // belongs to finger 3.
    InputFeed::TouchDown(3, {500, 400});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(500, 400));

    NextFrame();
    InputFeed::SetMousePosition({20, 20});
    InputFeed::TouchUp(3, {500, 400});
    NextFrame();
    // The touch went away though the button is still held. A mouse touch starts with a press, not
    // with a button that merely stays down.
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse press does not come back while still held";
    EXPECT_TRUE(Input::GetMouseButton(0));

    InputFeed::TouchDown(4, {1, 1});
    // The release has to come first, because setting a held button again is no new press. Even
    // this fresh press gives no touch while finger 4 is down.
    InputFeed::SetMouseButton(0, false);
    InputFeed::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 1) << "no mouse touch while a finger is down";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);

    InputFeed::TouchUp(4, {1, 1});
    // Finger 4 went down and up within one frame, so it shows Began now and Ended after the first
    // NextFrame. The second one drops it and leaves the list empty for the mouse.
    NextFrame();
    NextFrame();
    InputFeed::SetMouseButton(0, false);
    InputFeed::SetMouseButton(0, true);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 20));
}

TEST_F(InputHub, GamepadAxesAndButtons) {
    InputFeed::SetGamepadCount(2);
    InputFeed::SetGamepadAxis(1, "left x", 0.5f);
    // Values are limited to 1, so 2.0 reads back as 1.0. The unknown axis name below is ignored,
    // and it reads as 0, as do pads 0 and 5.
    InputFeed::SetGamepadAxis(2, "right trigger", 2.0f);
    InputFeed::SetGamepadAxis(1, "left z", 0.7f);
    EXPECT_EQ(Input::gamepadCount(), 2);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "left x"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(2, "left x"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(2, "right trigger"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "left z"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, "left x"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(5, "left x"), 0.0f);

    InputFeed::SetGamepadButton(2, 7, true);
    EXPECT_EQ(StateOf("joystick 2 button 7"), (KeyState{true, true, false}));
    EXPECT_EQ(StateOf("joystick button 7"), (KeyState{true, true, false}));
    EXPECT_EQ(StateOf("joystick 1 button 7"), (KeyState{false, false, false}));

    // "Any pad" stays held while some pad holds the button.
    NextFrame();
    InputFeed::SetGamepadButton(1, 7, true);
    // Pad 1 has a fresh press, but the any-pad button was already held by pad 2 and so gets no
    // second down edge.
    EXPECT_EQ(StateOf("joystick 1 button 7"), (KeyState{true, true, false}));
    EXPECT_EQ(StateOf("joystick button 7"), (KeyState{false, true, false}));
    InputFeed::SetGamepadButton(2, 7, false);
    EXPECT_EQ(StateOf("joystick button 7"), (KeyState{false, true, false}));
    NextFrame();
    // Pad 1 is the last holder, so this release, unlike pad 2's, gives the any-pad button its
    // key-up.
    InputFeed::SetGamepadButton(1, 7, false);
    EXPECT_EQ(StateOf("joystick button 7"), (KeyState{false, false, true}));

    // Both calls are one past the end and must be dropped. By PadKey's arithmetic, button
    // kGamepadButtons of pad 1 would otherwise land on button 0 of pad 2. This frame has seen a
    // release but no press, so anyKeyDown would reveal either call.
    InputFeed::SetGamepadButton(1, kGamepadButtons, true);
    InputFeed::SetGamepadButton(kMaxGamepads + 1, 0, true);
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputHub, ResetReleasesEverythingButKeepsDeviceFacts) {
    InputFeed::SetScreenSize({1024, 600});
    InputFeed::SetGamepadCount(1);
    InputFeed::SetAcceleration({0, -1, 0}, true);
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetMousePosition({5, 5});
    InputFeed::SetMouseButton(0, true);
    InputFeed::TouchDown(1, {2, 2});
    InputFeed::SetGamepadButton(1, 0, true);
    InputFeed::SetGamepadAxis(1, "left y", -1.0f);
    InputFeed::AddScroll({0, 1});

    // Drops keys, buttons, touches, axes and scroll. Screen size, pad count, mouse position and
    // the accelerometer describe devices that are still there, so they stay.
    InputFeed::Reset();
    EXPECT_EQ(StateOf(KeyCode::W), (KeyState{false, false, false}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("joystick button 0"));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, "left y"), 0.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
    EXPECT_EQ(Input::screenSize(), glm::ivec2(1024, 600));
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 5));
    EXPECT_TRUE(Input::accelerometerAvailable());

    // The release of a key held before the reset is no key-up.
    InputFeed::SetKey(KeyCode::W, false);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputHub, AccelerationReadsZeroWithoutASensor) {
    InputFeed::SetAcceleration({0.3f, -0.9f, 0.1f}, false);
    EXPECT_FALSE(Input::accelerometerAvailable());
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.0f));
    InputFeed::SetAcceleration({0.3f, -0.9f, 0.1f}, true);
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.3f, -0.9f, 0.1f));
}

// Unlike InputFeed::Reset, a new engine forgets the devices as well: its
// own window and pads tell them again.
TEST(InputEngines, EveryEngineStartsWithNothingPressedAndNoDevicesKnown) {
    // A case is a label, a call that leaves its mark on the hub, and a check that holds once the
    // mark is gone. The mouse position and pad count, which Reset keeps, must go back to zero
    // here, and the screen size to 1280 by 720.
    const HubCase hubs[] = {
        {"keys", [] { InputFeed::SetKey(KeyCode::Space, true); }, [] { return !Input::GetKey(KeyCode::Space); }},
        {"mouse", [] { InputFeed::SetMousePosition({40, 30}); },
         [] { return Input::mousePosition() == glm::vec2(0.0f); }},
        {"touches", [] { InputFeed::TouchDown(1, {10, 10}); }, [] { return Input::touchCount() == 0; }},
        {"gamepads", [] { InputFeed::SetGamepadCount(2); }, [] { return Input::gamepadCount() == 0; }},
        {"accelerometer", [] { InputFeed::SetAcceleration({0, -1, 0}, true); },
         [] { return !Input::accelerometerAvailable() && Input::acceleration() == glm::vec3(0.0f); }},
        {"screen", [] { InputFeed::SetScreenSize({640, 480}); },
         [] { return Input::screenSize() == glm::ivec2(1280, 720); }},
    };
    ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic::test

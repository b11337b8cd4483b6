/*
 * Drives the UI with keys, gamepads and touches, and checks which widget has the focus, what gets
 * pressed and which presses are left to the game. Most tests build widgets on a canvas, feed the
 * input hub, step the engine and read the selected object's name from the event system; button
 * clicks collect in a list shared through the fixture. The NavigationKeys tests do without the
 * engine and read navigation requests directly at chosen times. The hub is global and its order
 * matters: start its frame, feed the input, then step or read.
 */
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/NavigationInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"

namespace ic {
namespace {

using test::RectSpec;

// The middle of the fixture's 1920 x 1080 screen, in the coordinates touches use. Widgets placed
// at (0, 0) on an unscaled canvas lie here.
constexpr glm::vec2 kCentre{960, 540};

constexpr int kPadA = 0;
constexpr int kPadB = 1;
constexpr int kPadDown = 12;
constexpr int kPadLeft = 13;

// Counts the Escape presses the game sees in Update (where it pauses).
class EscapeWatcher : public Component {
    IC_COMPONENT(EscapeWatcher)
public:
    int seen = 0;
    void Update() override {
        // A press the UI has used up must no longer be reported here, so the count shows who got
        // it.
        if (Input::GetKeyDown(KeyCode::Escape)) ++seen;
    }
};

class Navigation : public test::UiFixture {
protected:
    // The position is an offset from the parent's centre, with y pointing up.
    Button& MakeButton(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size = {160, 80}) {
        RectTransform& rt = MakeRect(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
        rt.sceneObject().AddComponent<UiImage>();
        Button* button = rt.sceneObject().AddComponent<Button>();
        // Without a fade a tint is complete at once, so tests can compare colours after a single
        // frame.
        button->colors.fadeDuration = 0;
        // The name is captured by value, since the listener outlives the reference passed in.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return *button;
    }

    // Three rows of three, "r0c0" top left, and a wide "Back" button under them.
    void MakeGrid(Transform& parent) {
        // The cells lie 300 apart across and 200 apart down: r0c0 at (-300, 200), r1c1 at the
        // centre, r2c2 at (300, -200). They become children in reading order, so r1c1 is child 4,
        // which a later test relies on.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                MakeButton(parent, "r" + std::to_string(row) + "c" + std::to_string(column),
                           {static_cast<float>(column - 1) * 300.0f, static_cast<float>(1 - row) * 200.0f});
            }
        }
        // Reaches from -450 to 450, so it lies under all three columns, whose outer edges are at
        // -380 and 380.
        MakeButton(parent, "Back", {0, -400}, {900, 80});
    }


    // A 400 x 40 slider at the centre.
    Slider& MakeSlider(Transform& parent) {
        RectTransform& root = MakeRect(parent, "Volume", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        root.sceneObject().AddComponent<UiImage>();
        RectTransform& area = MakeRect(root.transform(), "Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // Anchored to the left end of the area, 20 wide and as tall as the area.
        RectTransform& handle = MakeRect(area.transform(), "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
        handle.sceneObject().AddComponent<UiImage>();
        Slider* slider = root.sceneObject().AddComponent<Slider>();
        slider->handleRect = &handle;
        return *slider;
    }

    // A key pressed and let go between two frames. The fixture's frames do not
    // start the input hub's, so each press clears what it fed once it is seen.
    void Press(KeyCode key) {
        // Down and up fall into the same input frame, so the press must be noticed although the
        // key is already up again when the engine steps. Being up, it cannot start repeating
        // either.
        InputFeed::BeginFrame();
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step();
        InputFeed::BeginFrame();
    }
    // Presses the keys one after another, a frame each; they are not held together.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) Press(key);
    }
    void PressWithShift(KeyCode key) {
        InputFeed::BeginFrame();
        InputFeed::SetKey(KeyCode::LeftShift, true);
        // The key is let go before the step but Shift is not: the modifier has to be still down
        // when the press is read. It is released afterwards so that later presses are plain ones.
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step();
        InputFeed::SetKey(KeyCode::LeftShift, false);
        InputFeed::BeginFrame();
    }
    void PressPad(int button) {
        InputFeed::BeginFrame();
        InputFeed::SetGamepadButton(1, button, true);
        InputFeed::SetGamepadButton(1, button, false);
        Step();
        InputFeed::BeginFrame();
    }

    std::string Selected() const {
        const SceneObject* selected = events_->currentSelectedGameObject();
        // An empty string stands for no selection.
        return selected ? selected->name() : "";
    }

    std::vector<std::string> clicks;
};

// A walk over the grid: the keys to press from r0c0 and the name of the widget it must end on.
struct PathCase {
    const char* name;
    std::vector<KeyCode> keys;
    const char* expected;
};

TEST_F(Navigation, ArrowsMoveTheFocusToTheNearestWidgetThatWay) {
    Canvas& canvas = MakeCanvas();
    MakeGrid(canvas.transform());
    constexpr KeyCode L = KeyCode::LeftArrow, R = KeyCode::RightArrow, U = KeyCode::UpArrow, D = KeyCode::DownArrow;
    // The last case goes r1c0, r2c0, Back and then r2c1. Moving up from the wide button picks the
    // cell in line with its centre and not r2c0, where the walk came from.
    const PathCase cases[] = {
        {"one step right", {R}, "r0c1"},
        {"the edge stops it, no wrapping", {R, R, R}, "r0c2"},
        {"nothing that way", {L, U}, "r0c0"},
        {"down a column", {D, D}, "r2c0"},
        {"round a square", {R, D, L, U}, "r0c0"},
        {"across the middle row then up", {D, R, R, U}, "r0c2"},
        {"down onto a wide button under the row", {R, R, D, D, D}, "Back"},
        {"up from a wide button: the one in line", {D, D, D, U}, "r2c1"},
    };
    for (const PathCase& c : cases) {
        // Clears what the previous walk left, so that Tab starts over at the first widget and each
        // case stands alone.
        events_->SetSelectedGameObject(nullptr);
        Press(KeyCode::Tab);
        ASSERT_EQ(Selected(), "r0c0") << c.name;
        for (KeyCode key : c.keys) Press(key);
        EXPECT_EQ(Selected(), c.expected) << c.name;
    }
    // Moving the focus alone must not press anything.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Navigation, TheDpadAndTheLeftStickMoveLikeTheArrows) {
    Canvas& canvas = MakeCanvas();
    MakeGrid(canvas.transform());
    Press(KeyCode::Tab);
    PressPad(kPadDown);
    EXPECT_EQ(Selected(), "r1c0");

    InputFeed::BeginFrame();
    // A different pad from the one the d-pad press used: either can move the focus.
    InputFeed::SetGamepadAxis(2, "left x", 0.9f);
    Step();
    EXPECT_EQ(Selected(), "r1c1");
    // The stick goes back to rest first, so the slight lean that follows counts as a new movement
    // and not as the rest of the earlier push.
    InputFeed::SetGamepadAxis(2, "left x", 0.0f);
    Step();
    InputFeed::SetGamepadAxis(2, "left x", 0.3f);
    Step();
    EXPECT_EQ(Selected(), "r1c1") << "a stick leaning a little is no direction";
}

TEST_F(Navigation, ADirectionHeldDownRepeatsAfterADelay) {
    Canvas& canvas = MakeCanvas();
    // Twelve buttons 160 wide and 160 apart, centred from -880 to 880, fill the width of the
    // screen edge to edge. The row is long enough that the repeats below never reach its end.
    for (int i = 0; i < 12; ++i) {
        MakeButton(canvas.transform(), "b" + std::to_string(i), {-880.0f + 160.0f * static_cast<float>(i), 0});
    }
    Press(KeyCode::Tab);
    ASSERT_EQ(Selected(), "b0");
    // Frames that start the input hub's frame as the game's loop does.
    auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            InputFeed::BeginFrame();
        }
    };
    InputFeed::SetKey(KeyCode::RightArrow, true);
    // The press itself moves the focus at once; the delay before repeating counts from this frame.
    frames(1);
    EXPECT_EQ(Selected(), "b1");
    // The fixture's clock runs at 60 frames a second; the checks keep clear of
    // the frames the repeats fall on (0.4 s, then every 0.1 s).
    frames(22);
    EXPECT_EQ(Selected(), "b1") << "0.37 s held";
    frames(4);
    EXPECT_EQ(Selected(), "b2") << "0.43 s held";
    frames(11);
    EXPECT_EQ(Selected(), "b4") << "0.62 s held";
    InputFeed::SetKey(KeyCode::RightArrow, false);
    // Half a second with the key up, time enough for several repeats if they did not stop.
    frames(30);
    EXPECT_EQ(Selected(), "b4");
}

// One read of a held key: the time in seconds given to the reader and whether it must report a
// move.
struct ReadCase {
    const char* name;
    double at;
    bool moves;
};

TEST(NavigationKeys, AHeldDirectionMovesAtOnceThenAfterTheDelayThenAtTheInterval) {
    InputFeed::Reset();
    NavigationInput input;
    InputFeed::SetKey(KeyCode::DownArrow, true);
    // The reads share one reader, so their order matters. After the gap from 0.6 to 2.0 s a single
    // move comes, not one for each interval missed. The next falls due at 2.1, counted from the
    // late one, which is why 2.05 gives none.
    const ReadCase reads[] = {
        {"pressed", 0.0, true},      {"held", 0.2, false},        {"just before the delay", 0.39, false},
        {"the delay", 0.4, true},    {"between repeats", 0.45, false}, {"first repeat", 0.5, true},
        {"second repeat", 0.6, true}, {"after a stall", 2.0, true}, {"no burst after it", 2.05, false},
        {"the pace again", 2.1, true},
    };
    for (const ReadCase& r : reads) {
        // This also runs between the press and the first read, so the reader has to notice a key
        // that is already held, not only one pressed in this frame.
        InputFeed::BeginFrame();
        const NavigationRequest request = input.Read(r.at);
        EXPECT_EQ(request.move, r.moves ? std::optional(MoveDirection::Down) : std::nullopt) << r.name;
    }
    // Down is still held here. The newer key wins, and its own delay counts from 2.12, so the read
    // at 2.15 gives no move.
    InputFeed::SetKey(KeyCode::RightArrow, true);
    EXPECT_EQ(input.Read(2.12).move, MoveDirection::Right) << "a second arrow pressed takes over at once";
    InputFeed::BeginFrame();
    EXPECT_FALSE(input.Read(2.15).move) << "and repeats on its own clock";
    // No fixture cleans up after this test, and both arrows are still down in the global hub.
    InputFeed::Reset();
}

TEST(NavigationKeys, WhatEachKeyAsksFor) {
    struct KeyCase {
        const char* name;
        std::function<void()> press;
        NavigationRequest expected;
    };
    // The expected values are move, tab step, submit and cancel, in that order; the tab step is 1
    // forwards and -1 backwards. Several pad numbers are used because a request may come from more
    // than one pad. The empty request of the last case means that nothing is asked for.
    const KeyCase cases[] = {
        {"Tab", [] { InputFeed::SetKey(KeyCode::Tab, true); }, {std::nullopt, 1, false, false}},
        {"Shift+Tab",
         [] {
             InputFeed::SetKey(KeyCode::RightShift, true);
             InputFeed::SetKey(KeyCode::Tab, true);
         },
         {std::nullopt, -1, false, false}},
        {"Return", [] { InputFeed::SetKey(KeyCode::Return, true); }, {std::nullopt, 0, true, false}},
        {"keypad Enter", [] { InputFeed::SetKey(KeyCode::KeypadEnter, true); }, {std::nullopt, 0, true, false}},
        {"pad A", [] { InputFeed::SetGamepadButton(3, kPadA, true); }, {std::nullopt, 0, true, false}},
        {"Escape", [] { InputFeed::SetKey(KeyCode::Escape, true); }, {std::nullopt, 0, false, true}},
        {"pad B", [] { InputFeed::SetGamepadButton(1, kPadB, true); }, {std::nullopt, 0, false, true}},
        {"d-pad left", [] { InputFeed::SetGamepadButton(2, kPadLeft, true); }, {MoveDirection::Left, 0, false, false}},
        {"stick up", [] { InputFeed::SetGamepadAxis(1, "left y", 0.7f); }, {MoveDirection::Up, 0, false, false}},
        {"Space is not for the UI", [] { InputFeed::SetKey(KeyCode::Space, true); }, {}},
    };
    for (const KeyCase& c : cases) {
        // The hub outlives each round, so the previous case's key has to be let go before a new
        // reader starts.
        InputFeed::Reset();
        InputFeed::BeginFrame();
        NavigationInput input;
        c.press();
        const NavigationRequest got = input.Read(1.0);
        EXPECT_EQ(got.move, c.expected.move) << c.name;
        EXPECT_EQ(got.tab, c.expected.tab) << c.name;
        EXPECT_EQ(got.submit, c.expected.submit) << c.name;
        EXPECT_EQ(got.cancel, c.expected.cancel) << c.name;
        InputFeed::BeginFrame();
        // The input is still held 0.02 s later. A direction is not yet due to repeat, and Tab,
        // submit and cancel must not fire again just because they are down.
        EXPECT_FALSE(input.Read(1.02).any()) << c.name << ": once, not every frame it is held";
    }
    InputFeed::Reset();
}

TEST_F(Navigation, TabCyclesInHierarchyOrderAcrossCanvases) {
    // Created first, so it comes first in the hierarchy, while its sorting order puts it behind
    // the other canvas.
    Canvas& back = MakeCanvas(0);
    // Placed against their order in the hierarchy: Tab follows the hierarchy, not the screen.
    MakeButton(back.transform(), "A", {400, -300});
    // Fills the canvas but has no image, so it only adds a level to the hierarchy and covers
    // nothing.
    RectTransform& panel = MakeRect(back.transform(), "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    MakeButton(panel.transform(), "B", {-400, 300});
    MakeButton(panel.transform(), "C", {0, 0});
    Canvas& front = MakeCanvas(5);
    MakeButton(front.transform(), "D", {-400, -300});

    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        Press(KeyCode::Tab);
        order.push_back(Selected());
    }
    // Only the start depends on which canvas is on top. From D the order runs off the end of the
    // hierarchy and continues with A, at the start of the canvas behind.
    EXPECT_EQ(order, (std::vector<std::string>{"D", "A", "B", "C", "D"}))
        << "the first Tab shows the topmost canvas's first widget";
    PressWithShift(KeyCode::Tab);
    EXPECT_EQ(Selected(), "C");
    // Three steps back from C: B, A, then round the start to D.
    PressWithShift(KeyCode::Tab);
    PressWithShift(KeyCode::Tab);
    PressWithShift(KeyCode::Tab);
    EXPECT_EQ(Selected(), "D") << "Shift+Tab wraps round the start";
}

TEST_F(Navigation, SubmitPressesTheFocusedWidget) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.transform(), "Play", {-300, 0});
    RectTransform& box =
        MakeRect(canvas.transform(), "Fog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {60, 60}});
    box.sceneObject().AddComponent<UiImage>();
    Toggle* fog = box.sceneObject().AddComponent<Toggle>();
    Press(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Play");

    Press(KeyCode::Return);
    Press(KeyCode::KeypadEnter);
    PressPad(kPadA);
    // Return, keypad Enter and the pad's button give exactly one click each.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play", "Play"}));

    Press(KeyCode::RightArrow);
    ASSERT_EQ(Selected(), "Fog");
    // The toggle starts on, so the first submit turns it off and the second on again.
    ASSERT_TRUE(fog->isOn());
    Press(KeyCode::Return);
    EXPECT_FALSE(fog->isOn());
    PressPad(kPadA);
    EXPECT_TRUE(fog->isOn());
    // Submitting the toggle must not reach the button that had the focus before.
    EXPECT_EQ(clicks.size(), 3u);
}

// A key along the slider's axis changes the value instead of moving the focus. The step is a tenth
// of the range, so 20 of 50 becomes 25; with whole numbers it is one, so 50 of 100 becomes 49 and
// not 40. The result stays within the range: 0.95 plus 0.1 ends at 1. In the reversed directions
// the sign follows the screen, not the value.
TEST_F(Navigation, LeftAndRightStepASelectedSlider) {
    struct SliderCase {
        const char* name;
        Slider::Direction direction;
        bool whole;
        float max;
        float start;
        KeyCode key;
        float expected;
    };
    constexpr KeyCode L = KeyCode::LeftArrow, R = KeyCode::RightArrow, U = KeyCode::UpArrow;
    const SliderCase cases[] = {
        {"a tenth of the range up", Slider::Direction::LeftToRight, false, 1, 0.5f, R, 0.6f},
        {"a tenth of the range down", Slider::Direction::LeftToRight, false, 1, 0.5f, L, 0.4f},
        {"a tenth of a wider range", Slider::Direction::LeftToRight, false, 50, 20, R, 25},
        {"held at the end", Slider::Direction::LeftToRight, false, 1, 0.95f, R, 1},
        {"whole numbers step by one", Slider::Direction::LeftToRight, true, 100, 50, L, 49},
        {"right to left: right lowers it", Slider::Direction::RightToLeft, false, 1, 0.5f, R, 0.4f},
        {"bottom to top: up raises it", Slider::Direction::BottomToTop, false, 1, 0.5f, U, 0.6f},
        {"top to bottom: up lowers it", Slider::Direction::TopToBottom, false, 1, 0.5f, U, 0.4f},
    };
    Canvas& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas.transform());
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Press(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Volume");
    for (const SliderCase& c : cases) {
        slider.direction = c.direction;
        slider.SetWholeNumbers(c.whole);
        // The range is set before the start value, because a start of 20 lies above the maximum of
        // 1 left by the case before.
        slider.SetMaxValue(c.max);
        slider.SetValueWithoutNotify(c.start);
        // Forgets any calls caused by the setup, so the count below covers the key press alone.
        heard.clear();
        Press(c.key);
        EXPECT_NEAR(slider.value(), c.expected, 1e-5f) << c.name;
        EXPECT_EQ(Selected(), "Volume") << c.name << ": the slider keeps the focus";
        // One press reports one change, also where the value is held at the end of the range.
        EXPECT_EQ(heard.size(), c.start == c.expected ? 0u : 1u) << c.name;
    }
}

TEST_F(Navigation, ACrossMoveLeavesASliderWithoutChangingIt) {
    Canvas& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas.transform());
    slider.SetValue(0.3f);
    MakeButton(canvas.transform(), "Done", {0, -200});
    // The slider lies horizontally, so Down is free to move the focus.
    Press({KeyCode::Tab, KeyCode::DownArrow});
    EXPECT_EQ(Selected(), "Done");
    EXPECT_FLOAT_EQ(slider.value(), 0.3f);
}

TEST_F(Navigation, ADropdownOpensChoosesAndClosesFromTheKeyboard) {
    Canvas& canvas = MakeCanvas();
    Dropdown& dropdown = MakeDropdown(canvas.transform());
    MakeButton(canvas.transform(), "Apply", {0, -300});
    auto* watcher = SceneObject::Create("Pause")->AddComponent<EscapeWatcher>();
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });

    // The dropdown comes before Apply in the hierarchy, so Tab lands on it and Return opens it.
    Press({KeyCode::Tab, KeyCode::Return});
    ASSERT_TRUE(dropdown.isExpanded());
    EXPECT_EQ(Selected(), "Item 0: LOW") << "the open list starts on the chosen option";
    // Starting at item 0, the third press has nowhere to go. Apply lies further down the screen
    // but must not be reached while the list is open.
    Press({KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::DownArrow});
    EXPECT_EQ(Selected(), "Item 2: HIGH") << "the list keeps the focus inside it";
    Press(KeyCode::UpArrow);
    Press(KeyCode::Return);
    // Moving through the list reports nothing; only Return on item 1 does, and once.
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown.isExpanded());
    // Gives the UI another frame after the choice before the focus is checked.
    Step();
    EXPECT_EQ(Selected(), "Quality") << "the focus comes back to the dropdown";

    struct CancelCase {
        const char* name;
        std::function<void()> cancel;
    };
    const CancelCase cancels[] = {
        {"Escape", [this] { Press(KeyCode::Escape); }},
        {"pad B", [this] { PressPad(kPadB); }},
    };
    for (const CancelCase& c : cancels) {
        // Return works here only because the focus is back on the dropdown, so the second round
        // also depends on the first having closed properly. The list now opens on MID, the option
        // chosen above.
        Press(KeyCode::Return);
        ASSERT_TRUE(dropdown.isExpanded()) << c.name;
        EXPECT_EQ(Selected(), "Item 1: MID") << c.name;
        c.cancel();
        EXPECT_FALSE(dropdown.isExpanded()) << c.name;
        EXPECT_EQ(Selected(), "Quality") << c.name;
    }
    EXPECT_EQ(watcher->seen, 0) << "closing the list used the Escape press";
    // Cancelling keeps the value and reports no change.
    EXPECT_EQ(chosen.size(), 1u);

    Step();
    Press(KeyCode::Escape);
    EXPECT_EQ(watcher->seen, 1) << "with nothing open, Escape is the game's";
}

TEST_F(Navigation, EscapeClosesADropdownTheMouseOpened) {
    Canvas& canvas = MakeCanvas();
    Dropdown& dropdown = MakeDropdown(canvas.transform());
    // The dropdown's centre, 200 above the middle of the screen. A touch shows no focus, so
    // cancelling has to work without a visible one.
    Tap(kCentre + glm::vec2(0, 200));
    ASSERT_TRUE(dropdown.isExpanded());
    Press(KeyCode::Escape);
    EXPECT_FALSE(dropdown.isExpanded());
}

TEST_F(Navigation, APanelThatTakesTouchesOnTopKeepsTheFocusInside) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.transform(), "Left", {-600, 0});
    MakeButton(canvas.transform(), "Right", {600, 0});
    Press(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Left");

    // Sorted above the first canvas, with an image over the whole screen that takes touches. That
    // puts Left and Right out of reach, although Left is still the selected object.
    Canvas& modal = MakeCanvas(10);
    MakeRect(modal.transform(), "Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        .sceneObject()
        .AddComponent<UiImage>()
        ->color = {0, 0, 0, 0.5f};
    MakeButton(modal.transform(), "Yes", {-150, 0});
    MakeButton(modal.transform(), "No", {150, 0});
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "the widget behind the panel is out of reach";

    Press(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "Yes") << "a move from behind the panel goes into it";
    // The first press goes from Yes to No. The second stays there even though the covered button
    // Right lies further that way.
    Press({KeyCode::RightArrow, KeyCode::RightArrow});
    EXPECT_EQ(Selected(), "No") << "nothing beyond the panel's edge";
    Press(KeyCode::Tab);
    EXPECT_EQ(Selected(), "Yes") << "Tab wraps inside the panel";
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Yes"}));
}

// Each case puts the middle button of a row of three out of reach in a different way. The move
// from Left has to pass over it and land on Right.
TEST_F(Navigation, WidgetsOutOfReachAreSkipped) {
    struct ReachCase {
        const char* name;
        std::function<void(Button& middle, Canvas& canvas)> hide;
    };
    const ReachCase cases[] = {
        {"not interactable", [](Button& b, Canvas&) { b.interactable = false; }},
        {"inactive", [](Button& b, Canvas&) { b.sceneObject().SetActive(false); }},
        {"the button switched off", [](Button& b, Canvas&) { b.SetEnabled(false); }},
        {"in a group that is not interactable",
         [](Button& b, Canvas&) { b.sceneObject().AddComponent<CanvasGroup>()->interactable = false; }},
        {"in a group faded out", [](Button& b, Canvas&) { b.sceneObject().AddComponent<CanvasGroup>()->alpha = 0; }},
        {"in a group touches go through",
         [](Button& b, Canvas&) { b.sceneObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"clipped away by a mask",
         [this](Button& b, Canvas& canvas) {
             RectTransform& view =
                 MakeRect(canvas.transform(), "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {100, 100}});
             // The view must not take touches itself, so that clipping is the only thing that
             // hides the button.
             view.sceneObject().AddComponent<UiImage>()->raycastTarget = false;
             view.sceneObject().AddComponent<Mask>();
             // Keeps the button where it is on screen. It stays at the centre while the view
             // covers only y 350 to 450, so the mask clips all of it.
             b.transform().SetParent(&view.transform(), true);
         }},
        {"under a panel drawn over it",
         [this](Button&, Canvas& canvas) {
             // Added last, so it is drawn over the row. Its 200 x 120 covers the 160 x 80 button
             // in the middle but ends at -100 and 100, well short of the neighbours, whose inner
             // edges are at -220 and 220.
             MakeRect(canvas.transform(), "Cover", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 120}})
                 .sceneObject()
                 .AddComponent<UiImage>();
         }},
    };
    for (const ReachCase& c : cases) {
        Canvas& canvas = MakeCanvas();
        MakeButton(canvas.transform(), "Left", {-300, 0});
        Button& middle = MakeButton(canvas.transform(), "Middle", {0, 0});
        MakeButton(canvas.transform(), "Right", {300, 0});
        c.hide(middle, canvas);
        events_->SetSelectedGameObject(nullptr);
        Press(KeyCode::Tab);
        EXPECT_EQ(Selected(), "Left") << c.name;
        Press(KeyCode::RightArrow);
        EXPECT_EQ(Selected(), "Right") << c.name;
        Press(KeyCode::Tab);
        EXPECT_EQ(Selected(), "Left") << c.name << ": Tab skips it too";
        // The step lets the destruction take effect before the next case. Otherwise two rows with
        // the same names would be in the scene.
        Destroy(&canvas.sceneObject());
        Step();
    }
}

TEST_F(Navigation, AFocusedWidgetThatGoesOutOfReachIsNotPressed) {
    Canvas& canvas = MakeCanvas();
    Button& first = MakeButton(canvas.transform(), "First", {-300, 0});
    MakeButton(canvas.transform(), "Second", {300, 0});
    Press(KeyCode::Tab);
    // Changed while the button has the focus: it stays selected, so the check has to happen at the
    // moment of the press.
    first.interactable = false;
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty());
    // Nothing lies to the left of First, so an ordinary move would go nowhere. Starting afresh
    // finds Second, the first widget still in reach.
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "Second") << "the next move starts again from the top";
}

TEST_F(Navigation, NothingIsSelectedOrHighlightedUntilTheFirstNavigationKey) {
    Canvas& canvas = MakeCanvas();
    MakeGrid(canvas.transform());
    // Children 0 and 4 are r0c0 and r1c1, the latter exactly under the touch below.
    Button& first = *canvas.transform().GetChild(0)->GetComponent<Button>();
    Button& centre = *canvas.transform().GetChild(4)->GetComponent<Button>();
    // Yellow, to tell the highlight from the normal white in the colour checks.
    first.colors.highlightedColor = {1, 1, 0, 1};
    auto* face = first.GetComponent<UiImage>();

    Step(5);
    EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
    Tap(kCentre);
    Step();
    EXPECT_EQ(Selected(), "r1c1") << "a press selects what it lands on";
    EXPECT_FALSE(events_->selectionShown());
    EXPECT_EQ(centre.currentState(), Selectable::State::Normal) << "but a touch user sees no focus";
    Press(KeyCode::Return);
    // The one click is the tap's own; Return has added none.
    EXPECT_EQ(clicks, (std::vector<std::string>{"r1c1"})) << "Enter does not press a focus nobody sees";

    // Forgets the touched widget, so the next key has to choose a starting point by itself.
    events_->SetSelectedGameObject(nullptr);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "r0c0") << "the first key shows the focus where navigation starts, without moving it";
    EXPECT_EQ(first.currentState(), Selectable::State::Highlighted);
    EXPECT_EQ(face->drawColor(), (Color{1, 1, 0, 1})) << "in the highlighted tint";

    // A corner with no widget, so the focus is hidden without anything else being pressed.
    Tap({20, 20});
    Step();
    EXPECT_FALSE(events_->selectionShown()) << "the next touch hides the focus again";
    EXPECT_EQ(first.currentState(), Selectable::State::Normal);
    EXPECT_EQ(face->drawColor(), Color::White());
}

TEST_F(Navigation, AfterATouchTheFirstKeyShowsTheTouchedWidget) {
    Canvas& canvas = MakeCanvas();
    MakeGrid(canvas.transform());
    Tap(kCentre);
    // This key only makes the selection left by the touch visible; it takes the second one to move
    // to r1c2.
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "r1c1");
    EXPECT_TRUE(events_->selectionShown());
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "r1c2");
}

TEST_F(Navigation, AnEventSystemWithNavigationOffLeavesTheKeysAlone) {
    Canvas& canvas = MakeCanvas();
    Dropdown& dropdown = MakeDropdown(canvas.transform());
    auto* watcher = SceneObject::Create("Pause")->AddComponent<EscapeWatcher>();
    events_->sendNavigationEvents = false;
    // Tab would select the dropdown and Return would open it if navigation were on.
    Press({KeyCode::Tab, KeyCode::DownArrow, KeyCode::Return});
    EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(dropdown.isExpanded());
    // Touches do not depend on the navigation setting, so the list still opens.
    Tap(kCentre + glm::vec2(0, 200));
    ASSERT_TRUE(dropdown.isExpanded());
    Press(KeyCode::Escape);
    EXPECT_TRUE(dropdown.isExpanded());
    // The open list ignores Escape here, and the press goes through to the game.
    EXPECT_EQ(watcher->seen, 1);
}

}  // namespace
}  // namespace ic

/*
 * Feeds touches and hover positions to the UI's event system and checks which widget gets which
 * event, and in what order. Target makes an image whose PointerLog writes its name and the event
 * into the shared list calls; MakeButton makes a button that counts its clicks. Touches passes the
 * touches of one frame, Tap a whole press and release, and one test goes through InputFeed and
 * Step instead. A finger missing from a frame's touches counts as gone, so one that rests has to
 * be listed as Stationary.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

using test::PointerLog;
using test::RectSpec;

// The middle of a 1920 x 1080 screen, where a widget with centred anchors and position (0, 0)
// lies.
constexpr glm::vec2 kCentre{960, 540};

class Events : public test::UiFixture {
protected:
    // A 200 x 200 image centred on the screen that logs its events.
    PointerLog& Target(Transform& parent, const std::string& name,
                       RectSpec place = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}}) {
        RectTransform& rt = MakeRect(parent, name, place);
        rt.sceneObject().AddComponent<UiImage>();
        PointerLog* log = rt.sceneObject().AddComponent<PointerLog>();
        // The log only points at the fixture's list, so widgets share it and the order of events
        // between them can be checked.
        log->sink = &calls;
        return *log;
    }

    Button& MakeButton(Transform& parent, const std::string& name, glm::vec2 position, int* clicks) {
        RectTransform& rt = MakeRect(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {200, 100}});
        rt.sceneObject().AddComponent<UiImage>();
        Button* button = rt.sceneObject().AddComponent<Button>();
        // The listener keeps the pointer, so the caller's counter has to live as long as the
        // button can be clicked.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return *button;
    }

    std::vector<std::string> calls;
};

TEST_F(Events, AClickGoesToTheTopmostWidgetThatTakesTouches) {
    Canvas& canvas = MakeCanvas();
    Target(canvas.transform(), "Under");
    Target(canvas.transform(), "Over");
    // Drawn last, but does not take touches: the touch goes through it.
    MakeRect(canvas.transform(), "Glass", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        .sceneObject()
        .AddComponent<UiImage>()
        ->raycastTarget = false;
    Tap(kCentre);
    // Over was made after Under and so lies on top of it. Under gets no event, not even an enter.
    // The exit comes last, since a lifted finger is no longer over anything.
    EXPECT_EQ(calls, (std::vector<std::string>{"Over.enter", "Over.down", "Over.up", "Over.click", "Over.exit"}));
}

TEST_F(Events, HigherSortingOrderCanvasesAreOnTop) {
    // The front canvas is made first, so it is on top because of its order of 5 against 0 and not
    // because it was created later.
    Canvas& front = MakeCanvas(5);
    Canvas& back = MakeCanvas(0);
    Target(front.transform(), "Front");
    Target(back.transform(), "Back");
    Tap(kCentre);
    EXPECT_EQ(calls.front(), "Front.enter");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Back.click"), 0);
}

// One row for two buttons at the same place. A tap clicks the upper one if its group takes the
// touch, and the lower one only if the group lets the touch through. When the group blocks but is
// not interactable, the touch is swallowed and both counts stay 0.
struct GroupCase {
    const char* name;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
    int expectedTopClicks;     // the button in the group
    int expectedBottomClicks;  // a button under the group
};

TEST_F(Events, CanvasGroupsDecideWhatTakesAndBlocksTouches) {
    const GroupCase cases[] = {
        {"faded out but still touchable", 0.0f, true, true, 1, 0},
        {"not interactable still blocks", 1.0f, false, true, 0, 0},
        {"not blocking lets touches through", 1.0f, true, false, 0, 1},
    };
    for (const GroupCase& c : cases) {
        Canvas& canvas = MakeCanvas();
        int top = 0;
        int bottom = 0;
        MakeButton(canvas.transform(), "Bottom", {0, 0}, &bottom);
        // Stretched over the whole canvas but without an image, so what the tap can hit in the
        // group is the button.
        RectTransform& panel = MakeRect(canvas.transform(), "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto* group = panel.sceneObject().AddComponent<CanvasGroup>();
        group->alpha = c.alpha;
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        Button& inGroup = MakeButton(panel.transform(), "Top", {0, 0}, &top);
        Tap(kCentre);
        EXPECT_EQ(top, c.expectedTopClicks) << c.name;
        EXPECT_EQ(bottom, c.expectedBottomClicks) << c.name;
        // Follows interactable alone: neither alpha 0 nor blocksRaycasts being off changes it.
        EXPECT_EQ(inGroup.IsInteractable(), c.interactable) << c.name;
        // Keeps this round's widgets from covering the next round's and from taking taps after top
        // and bottom, to which their listeners point, have gone out of scope.
        canvas.sceneObject().SetActive(false);
    }
}

TEST_F(Events, NestedGroupsMultiplyAlphaAndAllMustAllow) {
    Canvas& canvas = MakeCanvas();
    RectTransform& outer = MakeRect(canvas.transform(), "Outer");
    RectTransform& inner = MakeRect(outer.transform(), "Inner");
    RectTransform& leaf = MakeRect(inner.transform(), "Leaf");
    auto* a = outer.sceneObject().AddComponent<CanvasGroup>();
    auto* b = inner.sceneObject().AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    a->interactable = false;
    CanvasGroup::Effect effect = CanvasGroup::EffectOn(leaf.sceneObject());
    // 0.5 * 0.5. The outer group's interactable = false reaches the leaf although the inner group
    // allows it.
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.interactable);
    // The inner group now ends the way up: its own 0.5 is the whole alpha, and the outer group's
    // refusal no longer counts.
    b->ignoreParentGroups = true;
    effect = CanvasGroup::EffectOn(leaf.sceneObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.interactable);
}

TEST_F(Events, PressesBubbleToTheNearestAncestorWithAHandler) {
    Canvas& canvas = MakeCanvas();
    PointerLog& parent = Target(canvas.transform(), "Card");
    // A label on the card: it is hit, the card handles.
    MakeRect(parent.transform(), "Label").sceneObject().AddComponent<UiImage>();
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}));
}

TEST_F(Events, ADragStartsOnlyPastTheThreshold) {
    Canvas& canvas = MakeCanvas();
    PointerLog& log = Target(canvas.transform(), "Knob");
    Touches({At(0, kCentre, TouchPhase::Began)});
    // 6 pixels is still a press. The next move is only 6 pixels more but starts the drag, so the
    // distance counts from where the finger went down and not from the last frame.
    Touches({At(0, kCentre + glm::vec2(6, 0), TouchPhase::Moved)});
    EXPECT_EQ(calls, (std::vector<std::string>{"Knob.enter", "Knob.down"}));
    Touches({At(0, kCentre + glm::vec2(12, 0), TouchPhase::Moved)});
    Touches({At(0, kCentre + glm::vec2(12, 0), TouchPhase::Stationary)});
    Touches({At(0, kCentre + glm::vec2(30, 5), TouchPhase::Moved)});
    Touches({At(0, kCentre + glm::vec2(30, 5), TouchPhase::Ended)});
    // It took the press as well as the drag, so letting go on it still clicks it.
    EXPECT_EQ(calls, (std::vector<std::string>{"Knob.enter", "Knob.down", "Knob.begin", "Knob.drag", "Knob.drag",
                                               "Knob.up", "Knob.click", "Knob.end", "Knob.exit"}));
    EXPECT_EQ(log.dragPositions.back(), kCentre + glm::vec2(30, 5));
    // The finger also rests for a frame and then lifts where it last moved to; neither adds a
    // further drag.
    EXPECT_EQ(log.dragPositions.size(), 2u);
}

TEST_F(Events, DraggingAScrollAreaLetsGoOfTheButtonPressedInIt) {
    Canvas& canvas = MakeCanvas();
    // Covers the whole canvas behind the button. The button takes the press, while the list is its
    // nearest ancestor that handles drags.
    PointerLog& list = Target(canvas.transform(), "List", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    int clicks = 0;
    MakeButton(list.transform(), "Item", {0, 0}, &clicks);
    Touches({At(0, kCentre, TouchPhase::Began)});
    Touches({At(0, kCentre + glm::vec2(0, 40), TouchPhase::Moved)});
    // The finger is back on the button when it lifts, so the click is missing because of the drag
    // and not because of where the finger let go.
    Touches({At(0, kCentre, TouchPhase::Ended)});
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "List.begin"), calls.end());
}

TEST_F(Events, TwoFingersPressTwoButtonsAtOnce) {
    Canvas& canvas = MakeCanvas();
    int left = 0;
    int right = 0;
    MakeButton(canvas.transform(), "Left", {-400, 0}, &left);
    MakeButton(canvas.transform(), "Right", {400, 0}, &right);
    const glm::vec2 l = kCentre + glm::vec2(-400, 0);
    const glm::vec2 r = kCentre + glm::vec2(400, 0);
    // Both fingers go down in one frame, so presses have to be kept by finger id: a single shared
    // press would lose one of them.
    Touches({At(0, l, TouchPhase::Began), At(1, r, TouchPhase::Began)});
    EXPECT_TRUE(events_->IsPointerOverGameObject(0));
    EXPECT_TRUE(events_->IsPointerOverGameObject(1));
    // The left finger lets go first; the right one is still down.
    Touches({At(0, l, TouchPhase::Ended), At(1, r, TouchPhase::Stationary)});
    // The lift of finger 0 clicks only its own button; finger 1 keeps its press until its own
    // Ended arrives.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    Touches({At(1, r, TouchPhase::Ended)});
    EXPECT_EQ(right, 1);
}

TEST_F(Events, EnterAndExitFollowThePointerAcrossObjects) {
    Canvas& canvas = MakeCanvas();
    PointerLog& panel =
        Target(canvas.transform(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
    Target(panel.transform(), "A", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100}});
    Target(panel.transform(), "B", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {100, 100}});
    // The path is a corner outside the panel, A, B, the gap between them, and the corner again. A
    // covers x from -250 to -150 about the centre, B from 150 to 250, and the panel from -300 to
    // 300.
    events_->ProcessHover({0, 0});
    events_->ProcessHover(kCentre + glm::vec2(-200, 0));
    events_->ProcessHover(kCentre + glm::vec2(200, 0));
    events_->ProcessHover(kCentre + glm::vec2(0, 0));
    events_->ProcessHover({0, 0});
    // Entering runs from the child up to its parent. Going from A to B leaves the panel alone,
    // because it holds both, and in the gap only B is left. The panel gets its exit when the
    // pointer leaves it altogether.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.enter", "Panel.enter", "A.exit", "B.enter", "B.exit", "Panel.exit"}));
}

TEST_F(Events, AFingerThatVanishesIsLetGoWithoutAClick) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas.transform(), "Button", {0, 0}, &clicks);
    Touches({At(0, kCentre, TouchPhase::Began)});
    // A frame without touches: the finger is gone without ever sending Ended. The press is
    // dropped, and the same id can start a new one below.
    Touches({});
    EXPECT_EQ(clicks, 0);
    Touches({At(0, kCentre, TouchPhase::Began)});
    Touches({At(0, kCentre, TouchPhase::Canceled)});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Events, MasksClipWhatTakesTouches) {
    Canvas& canvas = MakeCanvas();
    RectTransform& viewport =
        MakeRect(canvas.transform(), "Viewport", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    // Only the mask's picture is hidden; it still clips what lies inside.
    viewport.sceneObject().AddComponent<Mask>()->showMaskGraphic = false;
    // The viewport takes no touches itself, so any event below comes from the content.
    viewport.sceneObject().AddComponent<UiImage>()->raycastTarget = false;
    Target(viewport.transform(), "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    // The content reaches 200 pixels from the centre but the viewport only 50. 150 is therefore on
    // the content yet clipped away, while 40 lies inside both.
    Tap(kCentre + glm::vec2(150, 0));
    EXPECT_TRUE(calls.empty());
    Tap(kCentre + glm::vec2(40, 0));
    // The five events of a tap: enter, down, up, click and exit.
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(Events, PointerOverUiAndTheSelectedObject) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.transform(), "Button", {0, 0}, &clicks);
    // Near the screen's corner, far from the button in the middle, so this finger is down but over
    // no widget.
    Touches({At(0, {10, 10}, TouchPhase::Began)});
    EXPECT_FALSE(events_->IsPointerOverGameObject(0));
    Touches({At(0, {10, 10}, TouchPhase::Ended)});
    // Finger ids need not start at 0: the state is looked up by the id the touch carries.
    Touches({At(3, kCentre, TouchPhase::Began)});
    EXPECT_TRUE(events_->IsPointerOverGameObject(3));
    EXPECT_TRUE(events_->IsPointerOverGameObject());
    // The press already selects the button; the finger has not been lifted yet.
    EXPECT_EQ(events_->currentSelectedGameObject(), &button.sceneObject());
    Touches({At(3, kCentre, TouchPhase::Ended)});
    // Still over in the frame it was let go.
    EXPECT_TRUE(events_->IsPointerOverGameObject(3));
    // The finger is forgotten one frame after its Ended, so code that asks in the frame of the
    // lift still gets the right answer.
    Touches({});
    EXPECT_FALSE(events_->IsPointerOverGameObject(3));
    // A tap where there is no widget clears the selection.
    Tap({10, 10});
    EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
}

TEST_F(Events, TouchesFromTheInputHubClickDuringTheFrameLoop) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas.transform(), "Button", {0, 0}, &clicks);
    // Down and up are fed in separate frames, each opened by BeginFrame and run by Step, so the
    // press has been handled before the lift arrives.
    InputFeed::BeginFrame();
    InputFeed::TouchDown(0, kCentre);
    Step();
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, kCentre);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, AnExceptionInAListenerIsLoggedAndTheOthersStillRun) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.transform(), "Button", {0, 0}, &clicks);
    // The exception must not leave the event system: its text goes to the log, and the PointerLog
    // on the same object still gets its click.
    button.onClick.AddListener([] { throw std::runtime_error("broken handler"); });
    PointerLog* log = button.sceneObject().AddComponent<PointerLog>();
    log->sink = &calls;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log_.ContainsText("broken handler"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Button.click"), calls.end());
}

}  // namespace
}  // namespace ic

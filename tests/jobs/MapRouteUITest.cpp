/*
 * Builds a map widget from plain rectangles, feeds it touches, mouse and wheel input frame by
 * frame, and checks where it moves and what it draws. The map has a target zoom and position,
 * which change as soon as input is handled, and a shown zoom and position, which ease towards them
 * over many frames. Tests of gestures therefore read the targets after a few frames, and tests of
 * the picture itself wait longer. Lines and icons are placed in the picture's own coordinates, so
 * their expected values are the same at any zoom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "jobs/MapRouteUI.h"
#include "jobs/RouteUiFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace ic::test {
namespace {

// The middle of the 1280 x 720 screen. Zooming around it leaves a centred map where it is, so a
// test can expect plain drag offsets afterwards.
constexpr glm::vec2 kCentre{640.0f, 360.0f};
constexpr float kLineThickness = 6.0f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A map picture centred in a viewport centred on the screen, with city points,
// a line layer and the two icons on the picture.
class MapRoute : public RouteUiFixture {
protected:
    // Builds a new viewport and map and points the fixture's fields at them. Earlier maps of the
    // same test are not removed, so a test that calls this in a loop must use the returned widget.
    // City positions are offsets from the middle of the picture, and a city's index is its place
    // in the vector.
    MapRouteUI& Build(glm::vec2 viewportSize, glm::vec2 mapSize, const std::vector<glm::vec2>& cities) {
        RectTransform& viewport = MakeRect(*canvas_, "Viewport", viewportSize);
        map_ = &MakeRect(viewport.transform(), "Map", mapSize);
        RectTransform& points = MakeRect(map_->transform(), "Cities", mapSize);
        for (size_t i = 0; i < cities.size(); ++i) MakeRect(points.transform(), "City", {10.0f, 10.0f}, cities[i]);
        lines_ = &MakeRect(map_->transform(), "Lines", mapSize);
        startIcon_ = &MakeRect(map_->transform(), "StartIcon", {20.0f, 20.0f});
        finishIcon_ = &MakeRect(map_->transform(), "FinishIcon", {20.0f, 20.0f});
        // The template is made once per test and shared by later maps, since a second Build would
        // otherwise adopt another template under the same name.
        if (!lineTemplate_) {
            SceneObject* line = SceneObject::Create("Line");
            line->AddComponent<RectTransform>()->SetSizeDelta({10.0f, kLineThickness});
            lineTemplate_ = engine_->TemplateStore().Adopt("Test/RouteLine", *line);
        }

        auto* ui = viewport.sceneObject().AddComponent<MapRouteUI>();
        ui->mapContent = map_;
        ui->cityParent = &points.transform();
        ui->lineParent = &lines_->transform();
        ui->startIcon = startIcon_;
        ui->finishIcon = finishIcon_;
        ui->linePrefab = lineTemplate_->GetComponent<RectTransform>();
        // The widget's fields are filled in before this first frame, so it runs with its parts in
        // place.
        Step();
        return *ui;
    }

    // Two fingers go down, then spread apart (or together) along x by `spread` pixels in one frame.
    void Pinch(glm::vec2 at, float spread, float startGap = 200.0f) {
        // Each finger takes half of the gap and half of the spread, so the midpoint stays at `at`.
        // A negative spread must be smaller in size than startGap, or the fingers would cross: a
        // gap of 400 with a spread of -380 leaves them 20 pixels apart.
        const glm::vec2 half{startGap / 2, 0.0f};
        const glm::vec2 grow{spread / 2, 0.0f};
        InputFeed::TouchDown(0, at - half);
        InputFeed::TouchDown(1, at + half);
        Step();
        InputFeed::TouchMove(0, at - half - grow);
        InputFeed::TouchMove(1, at + half + grow);
        Step();
        InputFeed::TouchUp(0, at - half - grow);
        InputFeed::TouchUp(1, at + half + grow);
        Step();
        // A further frame after the lift separates this gesture from the next one.
        Step();
    }

    // One finger down, moved through the points a frame each, and lifted.
    void Drag(const std::vector<glm::vec2>& path) {
        // The first point is where the finger lands; the pan is made up of the moves after it.
        InputFeed::TouchDown(0, path.front());
        Step();
        for (size_t i = 1; i < path.size(); ++i) {
            InputFeed::TouchMove(0, path[i]);
            Step();
        }
        InputFeed::TouchUp(0, path.back());
        Step();
        Step();
    }

    std::vector<RectTransform*> Lines(const MapRouteUI& ui) const {
        std::vector<RectTransform*> found;
        for (const Ref<SceneObject>& line : ui.activeLines()) found.push_back(line->GetComponent<RectTransform>());
        return found;
    }

    SceneObject* lineTemplate_ = nullptr;
    RectTransform* map_ = nullptr;
    RectTransform* lines_ = nullptr;
    RectTransform* startIcon_ = nullptr;
    RectTransform* finishIcon_ = nullptr;
};

struct FocusCase {
    const char* name;
    glm::vec2 a, b;
    float zoom;
    glm::vec2 position;
};

// The zoom leaves a margin of 180 pixels: a route 1000 wide gives (1280 - 180) / 1000 = 1.1, and
// one 600 high gives 540 / 600 = 0.9, raised to the minimum of 1. The position is the negated
// midpoint times the zoom: (325, 200) at 1.8 gives (-585, -360). Near the corner that would be
// (-1665, -810), but a 2000 x 1000 picture at 1.8 can move just 1160 across and 540 up or down
// before its edge shows.
TEST_F(MapRoute, FocusFitsTheRouteWithAMarginAndKeepsItInside) {
    const std::vector<FocusCase> cases = {
        // zx 22, zy 540: the maximum zoom 3, and then never closer than 1.8.
        {"close together", {300, 200}, {350, 200}, 1.8f, {-585, -360}},
        {"a long way apart", {-500, 0}, {500, 0}, 1.1f, {0, 0}},
        {"near the picture's corner", {900, 450}, {950, 450}, 1.8f, {-1160, -540}},
        {"up and down", {0, -300}, {0, 300}, 1.0f, {0, 0}},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapRouteUI& ui = Build(kScreen, {2000, 1000}, {c.a, c.b});
        ui.FocusRoute(0, 1);
        EXPECT_NEAR(ui.targetZoom(), c.zoom, 1e-4f);
        ExpectNear(ui.targetPosition(), c.position);
    }
}

TEST_F(MapRoute, PinchZoomsAndTheDragStopsAtTheEdges) {
    MapRouteUI& ui = Build(kScreen, {1000, 800}, {});
    Pinch(kCentre, 200.0f);
    EXPECT_FLOAT_EQ(ui.targetZoom(), 2.0f) << "200 pixels of spread";
    // At zoom 2 a 1000 x 800 picture may move 360 across and 440 up or down in 1280 x 720.
    Drag({{100, 100}, {1200, 700}});
    ExpectNear(ui.targetPosition(), {360, 440});
    Drag({{1200, 700}, {100, 20}});
    // One drag is not enough to reach the lower edge: 440 - 680 leaves y at -240, and the repeat
    // takes it on to the limit of -440. Horizontally the first drag already hits -360.
    Drag({{1200, 700}, {100, 20}});
    ExpectNear(ui.targetPosition(), {-360, -440});
    EXPECT_FALSE(ui.isTouchDragging());
}

TEST_F(MapRoute, PinchingBelowTheMinimumReturnsHomeAndThenNothingPans) {
    MapRouteUI& ui = Build(kScreen, {1000, 800}, {});
    Pinch(kCentre, 200.0f);
    Drag({{600, 300}, {700, 350}});
    ExpectNear(ui.targetPosition(), {100, 50});
    // The fingers close from 400 pixels to 20, which asks for less than the minimum zoom and is
    // held at 1. The pan of (100, 50) made before is dropped as well.
    Pinch(kCentre, -380.0f, 400.0f);
    EXPECT_FLOAT_EQ(ui.targetZoom(), 1.0f);
    ExpectNear(ui.targetPosition(), ui.defaultPosition());
    // At zoom 1 the 800 high picture still overhangs the 720 high screen by 40 above and below,
    // but a drag must not use even that room.
    Drag({{600, 300}, {700, 350}, {800, 400}});
    ExpectNear(ui.targetPosition(), ui.defaultPosition());
    Step(120);
    // The targets jump home at once, while the picture needs the two seconds of frames to follow.
    ExpectNear(map_->anchoredPosition(), ui.defaultPosition(), 1e-2f);
    EXPECT_NEAR(map_->transform().localScale().x, 1.0f, 1e-3f);
}

// Where a gesture begins decides whether it counts. The picture at zoom 2 has 600 units of room in
// both directions here, so a target that stays put is due to the viewport test and not to the
// edges.
TEST_F(MapRoute, OnlyTouchesThatStartInsideTheViewportPan) {
    // The viewport covers x 240..1040 and y 160..560.
    MapRouteUI& ui = Build({800, 400}, {1000, 800}, {});
    Pinch(kCentre, 200.0f);
    const glm::vec2 home = ui.targetPosition();
    {
        SCOPED_TRACE("began outside, moved inside");
        Drag({{100, 360}, {640, 360}, {700, 360}});
        ExpectNear(ui.targetPosition(), home);
    }
    {
        SCOPED_TRACE("leaving the viewport ends the pan for good");
        // The move from 640 to 660 counts. At 1200 the finger is outside, which ends the pan, and
        // coming back to 700 does not resume it, so 20 is all that remains.
        Drag({{640, 360}, {660, 360}, {1200, 360}, {700, 360}});
        ExpectNear(ui.targetPosition(), home + glm::vec2(20, 0));
    }
    // The midpoint at x 100 lies outside the viewport although the right finger lands at x 350,
    // inside it. One finger inside is not enough for a pinch.
    Pinch({100, 360}, -400.0f, 500.0f);
    EXPECT_FLOAT_EQ(ui.targetZoom(), 2.0f) << "a pinch outside the viewport does nothing";
}

// The map point under the mouse must stay under it while zooming. Two notches add 0.5 of zoom. The
// mouse is (260, 140) from the centre, so the map has to shift by -0.5 times that, which is (-130,
// -70).
TEST_F(MapRoute, TheWheelZoomsAroundThePointer) {
    MapRouteUI& ui = Build(kScreen, kScreen, {});
    const glm::vec2 mouse{900, 500};
    InputFeed::SetMousePosition(mouse);
    glm::vec2 under;
    ASSERT_TRUE(map_->ScreenPointToLocalPoint(mouse, under));
    InputFeed::AddScroll({0, 2});
    Step();
    EXPECT_FLOAT_EQ(ui.targetZoom(), 1.5f);
    ExpectNear(ui.targetPosition(), {-130, -70});
    // The point can be compared only when the easing has settled, because the screen position is
    // taken from the picture as shown and not from its target.
    Step(180);
    glm::vec2 after;
    ASSERT_TRUE(map_->ScreenPointToLocalPoint(mouse, after));
    ExpectNear(after, under, 0.05f);

    // Three notches down from 1.5 would give 0.75. The zoom stops at the minimum of 1, and the map
    // goes home instead of staying shifted towards the pointer.
    InputFeed::AddScroll({0, -3});
    Step();
    EXPECT_FLOAT_EQ(ui.targetZoom(), 1.0f);
    ExpectNear(ui.targetPosition(), ui.defaultPosition());
}

// A maximum below the minimum leaves nothing to zoom: the map stays home at the minimum.
TEST_F(MapRoute, AMaximumBelowTheMinimumHoldsTheMapAtTheMinimum) {
    MapRouteUI& ui = Build(kScreen, kScreen, {{100, 100}, {150, 100}});
    ui.minZoom = 2.0f;
    ui.maxZoom = 1.0f;
    InputFeed::SetMousePosition({900, 500});
    // Both directions are tried, since a clamp with crossed limits could give a different end for
    // each. The pointer is off centre, so zooming around it would show up as a shift.
    for (const float notches : {4.0f, -2.0f}) {
        SCOPED_TRACE(notches);
        InputFeed::AddScroll({0, notches});
        Step();
        EXPECT_FLOAT_EQ(ui.targetZoom(), 2.0f);
        ExpectNear(ui.targetPosition(), ui.defaultPosition());
    }
    Pinch(kCentre, 200.0f);
    EXPECT_FLOAT_EQ(ui.targetZoom(), 2.0f);
    // The 1.8 limit for routes wins over minZoom here, so this is the one way the target gets
    // below the minimum of 2.
    ui.FocusRoute(0, 1);
    EXPECT_FLOAT_EQ(ui.targetZoom(), 1.8f) << "a route never brings the map closer than 1.8";
}

// The pointer at (100, 100) is left of the viewport, which starts at x 240, and below y 160. Four
// notches there would otherwise double the zoom.
TEST_F(MapRoute, TheWheelOutsideTheViewportLeavesTheMapAlone) {
    MapRouteUI& ui = Build({800, 400}, {1000, 800}, {});
    InputFeed::SetMousePosition({100, 100});
    InputFeed::AddScroll({0, 4});
    Step();
    EXPECT_FLOAT_EQ(ui.targetZoom(), 1.0f);
}

TEST_F(MapRoute, TheMouseDragsLikeAFinger) {
    MapRouteUI& ui = Build(kScreen, {1000, 800}, {});
    InputFeed::SetMousePosition(kCentre);
    InputFeed::AddScroll({0, 4});
    Step();
    ASSERT_FLOAT_EQ(ui.targetZoom(), 2.0f);
    const glm::vec2 before = ui.targetPosition();
    // The button goes down in a frame of its own, so the pan has a starting point before the mouse
    // moves. The map then follows the mouse pixel for pixel, whatever the zoom.
    InputFeed::SetMouseButton(0, true);
    Step();
    InputFeed::SetMousePosition(kCentre + glm::vec2(-80, 30));
    Step();
    InputFeed::SetMouseButton(0, false);
    Step();
    ExpectNear(ui.targetPosition(), before + glm::vec2(-80, 30));
}

// Each frame covers a share of the distance that is left, so the picture slows down as it comes
// near. After one frame the zoom is 1 + 0.8 / 6, about 1.133, and the position has gone the same
// sixth of the way.
TEST_F(MapRoute, ThePictureEasesTowardsItsTargets) {
    MapRouteUI& ui = Build(kScreen, {2000, 1000}, {{300, 200}, {350, 200}});
    ui.FocusRoute(0, 1);
    Step();
    // One frame of 1/60 s at 10 per second covers a sixth of the way.
    EXPECT_NEAR(ui.currentZoom(), 1.0f + 0.8f / 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(map_->transform().localScale().x, ui.currentZoom());
    ExpectNear(map_->anchoredPosition(), glm::vec2(-585, -360) / 6.0f, 1e-2f);
    Step(240);
    EXPECT_NEAR(ui.currentZoom(), 1.8f, 1e-3f);
    ExpectNear(map_->anchoredPosition(), {-585, -360}, 0.05f);
}

// A segment sits at the midpoint of its two cities, is as wide as their distance and is turned to
// point from the first to the second. Cities (-300, 0) and (0, 0) give a centre of (-150, 0), a
// width of 300 and an angle of 0. The height comes from the template. The second round repeats
// this at zoom 1.8, where lengths measured on the screen would come out too long.
TEST_F(MapRoute, RouteSegmentsJoinConsecutiveCitiesAtAnyZoom) {
    MapRouteUI& ui = Build(kScreen, {2000, 1000}, {{-300, 0}, {0, 0}, {0, 200}});
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed in" : "at rest");
        if (zoomed) {
            ui.FocusRoute(0, 2);
            Step(60);
        }
        ui.DrawRoute({0, 1, 2});
        const std::vector<RectTransform*> lines = Lines(ui);
        ASSERT_EQ(lines.size(), 2u);
        ExpectNear(lines[0]->anchoredPosition(), {-150, 0}, 1e-2f);
        EXPECT_NEAR(lines[0]->rect().width, 300.0f, 1e-2f);
        EXPECT_FLOAT_EQ(lines[0]->rect().height, kLineThickness);
        EXPECT_NEAR(lines[0]->transform().localEulerAngles().z, 0.0f, 1e-2f);
        ExpectNear(lines[1]->anchoredPosition(), {0, 100}, 1e-2f);
        EXPECT_NEAR(lines[1]->rect().width, 200.0f, 1e-2f);
        EXPECT_NEAR(lines[1]->transform().localEulerAngles().z, 90.0f, 1e-2f);
    }
    ui.DrawRoute({2, 1});
    ASSERT_EQ(ui.activeLines().size(), 1u) << "drawing again replaces the old segments";
    // From city 2 down to city 1 the direction is -90 degrees, which is read back as 270.
    EXPECT_NEAR(Lines(ui)[0]->transform().localEulerAngles().z, 270.0f, 1e-2f);
    // The old segments leave activeLines at once, but their objects stay children of the layer
    // until the frame ends.
    Step();
    EXPECT_EQ(lines_->transform().childCount(), 1);
}

// City 9 spoils both pairs it belongs to, 0-9 and 9-1, which leaves 1-2. No line is drawn straight
// from 0 to 1, as that would show a leg the route does not have.
TEST_F(MapRoute, AMissingCityPointSkipsOnlyItsSegments) {
    MapRouteUI& ui = Build(kScreen, {2000, 1000}, {{-300, 0}, {0, 0}, {0, 200}});
    ui.DrawRoute({0, 9, 1, 2});
    EXPECT_EQ(ui.activeLines().size(), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "City Point tidak ditemukan: 9"));
    ui.DrawRoute({1});
    EXPECT_TRUE(ui.activeLines().empty()) << "one city is no route";
}

TEST_F(MapRoute, IconsStandOnTheirCitiesAndTheFinishGoesWithTheRoute) {
    MapRouteUI& ui = Build(kScreen, {2000, 1000}, {{-300, 0}, {0, 0}, {0, 200}});
    EXPECT_FALSE(startIcon_->sceneObject().activeSelf()) << "hidden until a city is chosen";
    EXPECT_FALSE(finishIcon_->sceneObject().activeSelf());
    // The icons are placed while the map is zoomed, to show that their positions come out in
    // picture coordinates.
    ui.FocusRoute(0, 2);
    Step(30);
    ui.ShowStart(0);
    ui.ShowFinish(2);
    EXPECT_TRUE(startIcon_->sceneObject().activeSelf());
    ExpectNear(startIcon_->anchoredPosition(), {-300, 0}, 1e-2f);
    ExpectNear(finishIcon_->anchoredPosition(), {0, 200}, 1e-2f);
    ui.DrawRoute({0, 1, 2});

    ui.ClearFinishAndRoute();
    EXPECT_FALSE(finishIcon_->sceneObject().activeSelf());
    EXPECT_TRUE(startIcon_->sceneObject().activeSelf());
    EXPECT_TRUE(ui.activeLines().empty());
    // There are just three cities, so index 7 has no point. The finish icon must stay hidden
    // instead of appearing at a stale place.
    ui.ShowFinish(7);
    EXPECT_FALSE(finishIcon_->sceneObject().activeSelf());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "City Point tidak ditemukan: 7"));
}

}  // namespace
}  // namespace ic::test

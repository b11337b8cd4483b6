/*
 * Checks scrolling by drag, wheel and flick, and the layout groups together with
 * ContentSizeFitter. The scroll tests share MakeList and feed touches or wheel steps through the
 * fixture, then read the content's anchored position, which grows as the list scrolls down. The
 * layout tests build a parent with a group, add children, call RunLayout and compare screen
 * rectangles. After changing a group's settings they call RunLayout again before reading. The
 * expected numbers assume a 1920 x 1080 screen, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ic {
namespace {

using test::RectSpec;

constexpr glm::vec2 kCentre{960, 540};

class ScrollAndLayout : public test::UiFixture {
protected:
    // A 400 x 300 viewport centred on the screen with a 400 x 1000 content hanging from its top.
    ScrollRect& MakeList() {
        Canvas& canvas = MakeCanvas();
        RectTransform& view =
            MakeRect(canvas.transform(), "Scroll View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}});
        view.sceneObject().AddComponent<UiImage>();
        view.sceneObject().AddComponent<RectMask2D>();
        // Anchored along the viewport's top edge with its pivot at its own top. Its width follows
        // the viewport, and anchored y is 0 at the top of the list and 1000 - 300 = 700 at the
        // bottom.
        RectTransform& content = MakeRect(view.transform(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        ScrollRect* scroll = view.sceneObject().AddComponent<ScrollRect>();
        scroll->content = &content;
        scroll->horizontal = false;
        return *scroll;
    }

    // Moves in equal steps, the last landing exactly on the end point, and lifts there. The step
    // count matters to callers: content starts to follow only after the step that passes the drag
    // threshold, so fewer, longer steps lose more of the distance.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Touches({At(0, from, TouchPhase::Began)});
        for (int i = 1; i <= steps; ++i) {
            Touches(
                {At(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), TouchPhase::Moved)});
        }
        Touches({At(0, to, TouchPhase::Ended)});
    }
};

TEST_F(ScrollAndLayout, DraggingMovesTheContentAndNormalizedPositionFollows) {
    ScrollRect& scroll = MakeList();
    // Without this the content could glide on after the finger lifts, and the exact position below
    // wouldn't hold.
    scroll.inertia = false;
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f) << "the top is showing";
    // The drag begins 50 up, on the first step past the threshold; the content follows from there.
    Drag(kCentre, kCentre + glm::vec2(50, 200), 4);
    EXPECT_EQ(scroll.content->anchoredPosition(), glm::vec2(0, 150)) << "only vertically";
    // 1 is the top and 0 the bottom, measured over the 700 units of hidden content and not over
    // its full height.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 150.0f / 700.0f, 1e-5f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 700.0f, 1e-3f);
}

TEST_F(ScrollAndLayout, ClampedContentStopsAtItsEnds) {
    ScrollRect& scroll = MakeList();
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // Dragging down at the top would open a gap above the content, so clamping holds it at 0.
    Drag(kCentre, kCentre + glm::vec2(0, -100), 2);
    EXPECT_EQ(scroll.content->anchoredPosition(), glm::vec2(0, 0));
    events_->ProcessScroll(kCentre, {0, -3});
    EXPECT_EQ(scroll.content->anchoredPosition(), glm::vec2(0, 60)) << "the wheel towards the player scrolls down";
    // One call moves 60, so twenty more would reach 1260; clamping stops the content at 700.
    for (int i = 0; i < 20; ++i) events_->ProcessScroll(kCentre, {0, -3});
    EXPECT_EQ(scroll.content->anchoredPosition(), glm::vec2(0, 700));
}

TEST_F(ScrollAndLayout, ElasticContentSpringsBackAndAFlickGlides) {
    // Neither movementType nor inertia is set here, so the test covers their defaults.
    ScrollRect& scroll = MakeList();
    // Pulled 150 past the top: rubber-banded to less than that.
    Drag(kCentre, kCentre + glm::vec2(0, -150), 3);
    const float pulled = scroll.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -150.0f);
    // Gives the spring time to bring the content back, so that the flick below starts from rest
    // near the top.
    Step(60);
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 0.0f, 0.5f);

    // A quick upward flick over several frames keeps going after the finger lifts.
    InputFeed::BeginFrame();
    InputFeed::TouchDown(0, kCentre);
    Step();
    for (int i = 1; i <= 5; ++i) {
        // The flick is fed frame by frame with a step after each move, so the velocity comes from
        // movement spread over time: 30 units per frame, 150 in total.
        InputFeed::BeginFrame();
        InputFeed::TouchMove(0, kCentre + glm::vec2(0, 30.0f * static_cast<float>(i)));
        Step();
    }
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, kCentre + glm::vec2(0, 150));
    Step();
    const float released = scroll.content->anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 0.0f);
    // No finger is down now, so further movement can come only from the velocity kept at release.
    Step(10);
    EXPECT_GT(scroll.content->anchoredPosition().y, released + 20.0f);
}

TEST_F(ScrollAndLayout, VerticalGroupStacksChildrenAndTheFitterGrowsTheContent) {
    Canvas& canvas = MakeCanvas();
    // Anchor and pivot are both at the top left, so when the fitter changes the height the top
    // edge stays put and the list grows downwards.
    RectTransform& list = MakeRect(canvas.transform(), "List", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 10}});
    auto* group = list.sceneObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // Left, right, top and bottom, as the results show: children are 300 - 5 - 5 = 290 wide and
    // the first starts 20 below the top.
    group->padding = {5, 5, 20, 20};
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    list.sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    MakeRect(list.transform(), "A", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
    // An inactive child takes neither a slot nor spacing; otherwise the total height of 130 would
    // come out larger.
    MakeRect(list.transform(), "Hidden", {}).sceneObject().SetActive(false);
    RectTransform& b = MakeRect(list.transform(), "B", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}});
    b.sceneObject().AddComponent<LayoutElement>()->preferredHeight = 60;
    RectTransform& ignored = MakeRect(list.transform(), "Badge", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}});
    // Leaves the badge out of the stacking and the height, so it keeps its own anchors and sits in
    // the list's top right corner.
    ignored.sceneObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    ui_->RunLayout();

    // 20 + 40 + 10 + 40 (B keeps its own height: heights are not controlled) + 20.
    EXPECT_NEAR(list.rect().height, 130.0f, 1e-3f);
    EXPECT_EQ(list.transform().GetChild(0)->GetComponent<RectTransform>()->ScreenRect(),
              (UiRect{5, 1080 - 60, 290, 40}));
    // A's bottom is at 1080 - 60 and the spacing takes 10, so B's top is at 1080 - 70 and its
    // bottom 40 lower.
    EXPECT_EQ(b.ScreenRect(), (UiRect{5, 1080 - 110, 290, 40}));
    EXPECT_EQ(ignored.ScreenRect(), (UiRect{270, 1050, 30, 30}));
}

TEST_F(ScrollAndLayout, HorizontalGroupSharesFreeRoomAndAligns) {
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect(canvas.transform(), "Row", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 100}});
    auto* group = row.sceneObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = MakeRect(row.transform(), "A", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    RectTransform& b = MakeRect(row.transform(), "B", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    // The children need 200 and the spacing 20, so 280 is free and each slot gets 140 more. The
    // children keep their width of 100 because the group doesn't control it.
    ui_->RunLayout();
    // Two 240-wide slots (500 - 20 spacing), each child centred in its slot and in the height.
    EXPECT_EQ(a.ScreenRect(), (UiRect{70, 25, 100, 50}));
    EXPECT_EQ(b.ScreenRect(), (UiRect{330, 25, 100, 50}));
    // Without expansion the children stay together as a block of 100 + 20 + 100 = 220, centred in
    // 500: it starts at 140 and B follows at 260.
    group->childForceExpandWidth = false;
    ui_->RunLayout();
    EXPECT_EQ(a.ScreenRect(), (UiRect{140, 25, 100, 50}));
    EXPECT_EQ(b.ScreenRect(), (UiRect{260, 25, 100, 50}));
}

TEST_F(ScrollAndLayout, ALabelAsksForItsTextsWidthAndAFitterWrapsItsHeight) {
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect(canvas.transform(), "Row", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 100}});
    auto* group = row.sceneObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    // Leaves the spare room of the 1000 wide row unused, so the label gets just its preferred
    // width.
    group->childForceExpandWidth = false;
    Text* price = MakeRect(row.transform(), "Price").sceneObject().AddComponent<Text>();
    price->text = "15,000";
    price->fontSize = 40;
    ui_->RunLayout();
    EXPECT_NEAR(price->rectTransform().rect().width, price->preferredWidth(), 1e-3f);
    EXPECT_GT(price->preferredWidth(), 100.0f);

    Text* note = MakeRect(canvas.transform(), "Note", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 10}})
                     .sceneObject()
                     .AddComponent<Text>();
    note->text = "A line long enough to wrap at two hundred units";
    note->fontSize = 30;
    // Only the height is fitted. The width stays 200, which forces the text to wrap.
    note->sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui_->RunLayout();
    // Expected sizes come from the text itself or are lower bounds, so the test doesn't depend on
    // exact glyph widths. More than 60 at font size 30 means that the text did wrap.
    EXPECT_GT(note->rectTransform().rect().height, 2 * 30.0f);
    EXPECT_NEAR(note->rectTransform().rect().height, note->preferredHeight(), 1e-3f);
}

TEST_F(ScrollAndLayout, GridFillsRowsAndFitsColumnsToTheWidth) {
    Canvas& canvas = MakeCanvas();
    RectTransform& grid = MakeRect(canvas.transform(), "Tiles", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {350, 0}});
    auto* layout = grid.sceneObject().AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 10};
    grid.sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> tiles;
    // The tiles get no size of their own; the grid gives them the cell size.
    for (int i = 0; i < 7; ++i) tiles.push_back(&MakeRect(grid.transform(), "Tile " + std::to_string(i)));
    // Three columns take 3 * 100 + 2 * 10 = 320, while a fourth would need 430. Tile 4 is
    // therefore second in the second row: x = 110, and its bottom is at 1080 - 90 - 80 = 910.
    ui_->RunLayout();
    // Three columns fit in 350; seven tiles make three rows.
    EXPECT_NEAR(grid.rect().height, 3 * 80 + 2 * 10, 1e-3f);
    EXPECT_EQ(tiles[0]->ScreenRect(), (UiRect{0, 1000, 100, 80}));
    EXPECT_EQ(tiles[4]->ScreenRect(), (UiRect{110, 910, 100, 80}));
    // A fixed count overrides what would fit: two columns for seven tiles make four rows, the last
    // with one tile.
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    ui_->RunLayout();
    EXPECT_NEAR(grid.rect().height, 4 * 80 + 3 * 10, 1e-3f);
}

}  // namespace
}  // namespace ic

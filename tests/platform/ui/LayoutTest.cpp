/*
 * Checks where RectTransforms end up on screen, and that anchors, offsets, parents and the canvas
 * scale agree with each other. The tests build a canvas and rectangles through the UiFixture
 * helpers, change one thing such as the screen size, a transform or a parent, and read the result
 * back as a rectangle in screen pixels with its origin at the bottom left. The main test runs a
 * table of placements over several screen sizes. Tests that set no screen size count on the
 * fixture's 1920 x 1080.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Maths.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

using test::RectSpec;

class Layout : public test::UiFixture {};

// In order: the reference size scaled by 2/3, the reference itself, and a wider shape whose width
// and height ratios differ. The expected arrays below follow this order, so a new screen needs a
// new entry in each case.
constexpr std::array<glm::ivec2, 3> kScreens{glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(2400, 1080)};

struct LayoutCase {
    const char* name;
    bool insideTopRightPanel;  // else directly on the canvas
    // Anchor min, anchor max, pivot, anchored position and size. Where the anchors are apart, the
    // size is added to the span between them: -40 across a 1920 wide canvas gives 1880.
    RectSpec place;
    std::array<UiRect, 3> expected;  // screen pixels, per screen of kScreens
};

// Laid out for 1920 x 1080 and scaled by the blend of the width and height ratios.
const LayoutCase kCases[] = {
    {"centred",
     false,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
     {UiRect{573.333f, 326.667f, 133.333f, 66.667f}, UiRect{860, 490, 200, 100},
      UiRect{1088.197f, 484.098f, 223.607f, 111.803f}}},
    {"bottom-left pivot 0,0",
     false,
     {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {300, 150}},
     {UiRect{13.333f, 20, 200, 100}, UiRect{20, 30, 300, 150}, UiRect{22.361f, 33.541f, 335.41f, 167.705f}}},
    {"top-right pivot 1,1",
     false,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
     {UiRect{1206.667f, 680, 66.667f, 33.333f}, UiRect{1810, 1020, 100, 50},
      UiRect{2277.016f, 1012.918f, 111.803f, 55.902f}}},
    {"bottom bar stretched across",
     false,
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 120}},
     {UiRect{13.333f, 0, 1253.333f, 80}, UiRect{20, 0, 1880, 120}, UiRect{22.361f, 0, 2355.279f, 134.164f}}},
    {"stretched both ways with margins",
     false,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -60}},
     {UiRect{33.333f, 20, 1213.333f, 680}, UiRect{50, 30, 1820, 1020}, UiRect{55.902f, 33.541f, 2288.197f, 1012.918f}}},
    {"child in the panel's bottom-left",
     true,
     {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}},
     {UiRect{1210, 683.333f, 13.333f, 13.333f}, UiRect{1815, 1025, 20, 20},
      UiRect{2282.606f, 1018.508f, 22.361f, 22.361f}}},
};

// The table holds values rounded to three decimals, so exact comparison would fail; a hundredth of
// a pixel is enough slack.
void ExpectNear(const UiRect& actual, const UiRect& expected, const std::string& what) {
    constexpr float kTolerance = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

TEST_F(Layout, AnchorsAndPivotsFollowTheWindowThroughTheReferenceScaler) {
    // The second argument turns on scaling to the reference size. On 2400 x 1080 the ratios are
    // 1.25 and 1, and the factor is sqrt(1.25 * 1) = 1.118, so a width of 200 becomes 223.607
    // pixels.
    Canvas& canvas = MakeCanvas(0, true);
    // Same placement as the table's top-right case, at (1810, 1020) on the reference screen; a
    // child 5 in from its corner is therefore expected at (1815, 1025).
    RectTransform& panel = MakeRect(canvas.transform(), "Panel", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    std::vector<RectTransform*> rects;
    for (const LayoutCase& c : kCases) {
        // Pushed in table order, because the loops below pair rects[i] with kCases[i].
        rects.push_back(&MakeRect(c.insideTopRightPanel ? panel.transform() : canvas.transform(), c.name, c.place));
    }
    for (size_t s = 0; s < kScreens.size(); ++s) {
        // The rectangles are built once and kept across screens, so this also shows that a resize
        // lays out existing objects again.
        SetScreen(kScreens[s]);
        for (size_t i = 0; i < rects.size(); ++i) {
            const std::string what = std::string(kCases[i].name) + " at " + std::to_string(kScreens[s].x) + "x" +
                                     std::to_string(kScreens[s].y);
            ExpectNear(rects[i]->ScreenRect(), kCases[i].expected[s], what);
            // Resizing the window leaves what the scene set alone.
            EXPECT_EQ(rects[i]->anchoredPosition(), kCases[i].place.position) << what;
        }
    }
}

TEST_F(Layout, CanvasSizeIsTheWindowInReferenceUnits) {
    Canvas& canvas = MakeCanvas(0, true);
    SetScreen({2400, 1080});
    EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(1.25f), 1e-5f);
    EXPECT_NEAR(canvas.size().x, 2400.0f / std::sqrt(1.25f), 0.01f);
    // A canvas without the scaler keeps one unit per pixel on the same screen.
    Canvas& plain = MakeCanvas();
    EXPECT_EQ(plain.scaleFactor(), 1.0f);
    EXPECT_EQ(plain.size(), glm::vec2(2400, 1080));
}

TEST_F(Layout, MovingTheTransformMovesAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.transform(), "Box", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50}});
    // Writes to the transform and not to the RectTransform; the anchored position must pick up the
    // same offset: 100 + 15 and 100 - 5.
    rt.transform().SetLocalPosition(rt.transform().localPosition() + glm::vec3(15, -5, 0));
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(115, 95));
    EXPECT_NEAR(rt.ScreenRect().x, 115.0f, 1e-3f);
}

TEST_F(Layout, MovingToAnotherParentKeepsTheWorldPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& left = MakeRect(canvas.transform(), "Left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {400, 0}});
    RectTransform& right = MakeRect(canvas.transform(), "Right", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {400, 0}});
    RectTransform& box =
        MakeRect(left.transform(), "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 40}});
    const UiRect before = box.ScreenRect();
    box.transform().SetParent(&right.transform(), true);
    ExpectNear(box.ScreenRect(), before, "after the move");
    // The box's centre is at x = 200 + 10 = 210. The new parent spans 1520 to 1920 with its middle
    // at 1720, so the same place is now 210 - 1720 = -1510 from the anchor.
    EXPECT_NEAR(box.anchoredPosition().x, 10.0f - (1920.0f - 400.0f), 1e-3f);
}

TEST_F(Layout, ScreenAndLocalPointsConvertThroughScaleAndRotation) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt =
        MakeRect(canvas.transform(), "Dial", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    rt.transform().SetLocalScale({2, 2, 1});
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter anticlockwise: the local +x edge points up the screen.
    const glm::vec2 screen = rt.LocalPointToScreen({100, 0});
    EXPECT_NEAR(screen.x, 960.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 540.0f + 200.0f, 1e-3f);
    glm::vec2 local;
    // The inverse: 90 pixels left of the centre turns back to (0, 90) and halves to (0, 45). That
    // is within the half height of 50, while 110 pixels gives 55 and falls outside.
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({960 - 90, 540}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 45.0f, 1e-3f);
    EXPECT_TRUE(rt.ContainsScreenPoint({960 - 90, 540}));
    EXPECT_FALSE(rt.ContainsScreenPoint({960 - 110, 540}));
}

TEST_F(Layout, OffsetsAndSizeKeepTheirAnchors) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.transform(), "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 120}});
    // The offsets run from each anchor to the matching corner. With pivot x 0.5 and size -40, the
    // left edge lies 20 inside its anchor and the right edge 20 inside the other.
    EXPECT_EQ(rt.offsetMin(), glm::vec2(20, 0));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-20, 120));
    // Moves only the lower left corner. The right edge stays at 1900 and the top at 120, leaving
    // 1800 x 110.
    rt.SetOffsetMin({100, 10});
    EXPECT_EQ(rt.ScreenRect(), (UiRect{100, 10, 1800, 110}));
    // Sets the resulting width, not the size relative to the anchors, which here lie 1920 apart.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(rt.rect().width, 500.0f, 1e-3f);
}

}  // namespace
}  // namespace ic

/*
 * Builds small canvases and checks the commands, vertices, colours and clip rectangles that the UI
 * hands over for drawing. Build runs the layout first, because the quads are placed from the laid
 * out rectangles; the debug GUI test uses Step instead, so that its callback and the touches go
 * through a whole frame. Canvas positions are in pixels on a 1920 x 1080 screen and count from the
 * bottom left.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugGui.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawListWriter.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

using test::RectSpec;

class DrawList : public test::UiFixture {
protected:
    // The values of a RectSpec are lower anchor, upper anchor, pivot, position and size. Where the
    // anchors lie apart, the size is added to the stretch between them, so a width of 0 means as
    // wide as the parent.
    UiImage& MakeImage(Transform& parent, const std::string& name, RectSpec place, Color colour = Color::White()) {
        UiImage* image = MakeRect(parent, name, place).sceneObject().AddComponent<UiImage>();
        image->color = colour;
        return *image;
    }

    // The list belongs to ui_ and is filled again by the next Build, so a reference kept from an
    // earlier call no longer shows the earlier result.
    const UiDrawList& Build() {
        ui_->RunLayout();
        ui_->BuildDrawList();
        return ui_->drawList();
    }

    // Goes through the indices, so it sees only the vertices this command draws. For a command
    // without indices it returns the start value of 1e9.
    static glm::vec2 Min(const UiDrawList& list, const UiDrawCommand& command) {
        glm::vec2 lo(1e9f);
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            lo = glm::min(lo, list.vertices[list.indices[i]].position);
        }
        return lo;
    }
};

TEST_F(DrawList, ASmallPanelBecomesQuadsWithGroupAlphaClipRectsAndGlyphs) {
    Canvas& canvas = MakeCanvas();
    // 400 x 300 about the centre (960, 540): from (760, 390) to (1160, 690).
    UiImage& panel =
        MakeImage(canvas.transform(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}});
    panel.sceneObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Transform& inPanel = panel.transform();
    MakeImage(inPanel, "Red", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100}}, Color::Red());
    // This image and the next two must leave nothing in the list: one is inactive, one disabled
    // and one fully transparent.
    MakeImage(inPanel, "Hidden", {}).sceneObject().SetActive(false);
    MakeImage(inPanel, "Disabled", {}).SetEnabled(false);
    MakeImage(inPanel, "Clear", {}, Color::Clear());
    // Hangs from the panel's top edge and is 40 high, so it covers y from 650 to 690, the lower
    // bound checked for the glyphs.
    Text* label =
        MakeRect(inPanel, "Label", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}}).sceneObject().AddComponent<Text>();
    label->text = "Hi";
    label->fontSize = 30;
    // Its centre is 50 below the panel's, at (960, 490), so it covers 860 to 1060 by 440 to 540.
    // The clip expected below is the same rectangle as x, y, width and height.
    RectTransform& viewport =
        MakeRect(inPanel, "Viewport", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {200, 100}});
    viewport.sceneObject().AddComponent<RectMask2D>();
    MakeImage(viewport.transform(), "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    // Centred at x = 1560 and 50 wide, so no part of it reaches the viewport, which ends at 1060.
    MakeImage(viewport.transform(), "Far", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 0}, {50, 50}});
    Canvas& overlay = MakeCanvas(1);
    MakeImage(overlay.transform(), "Top", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}}, Color::Blue());

    const UiDrawList& list = Build();
    // A new command starts where the texture or the clip changes: plain quads, glyphs, the clipped
    // content, and the overlay, which comes last because of its sorting order of 1.
    ASSERT_EQ(list.commands.size(), 4u);
    const UiDrawCommand& quads = list.commands[0];
    const UiDrawCommand& glyphs = list.commands[1];
    const UiDrawCommand& clipped = list.commands[2];
    const UiDrawCommand& top = list.commands[3];

    // Panel and red square share one untextured command, faded to half by the group.
    EXPECT_EQ(quads.texture, nullptr);
    EXPECT_EQ(quads.indexCount, 12u);
    EXPECT_EQ(quads.clip, glm::ivec4(0));
    EXPECT_EQ(Min(list, quads), glm::vec2(760, 390));
    // Colours are packed with alpha in the top byte, then blue, green and red. Half alpha is 127.5
    // of 255, rounded to 0x80; opaque blue further down is 0xFFFF0000.
    EXPECT_EQ(list.vertices[list.indices[quads.firstIndex]].colour, 0x80FFFFFFu);
    EXPECT_EQ(list.vertices[list.indices[quads.firstIndex + 6]].colour, 0x800000FFu);
    // A quad takes 6 indices, so the red square starts at the seventh. The command made here
    // covers just that quad, whose corner is the panel's plus (10, 10).
    EXPECT_EQ(Min(list, UiDrawCommand{nullptr, false, {}, quads.firstIndex + 6, 6}), glm::vec2(770, 400));

    EXPECT_EQ(glyphs.texture, ui_->fonts().atlas().texture());
    EXPECT_TRUE(glyphs.alphaOnlyTexture);
    EXPECT_EQ(glyphs.indexCount, 12u) << "two letters";
    EXPECT_GT(Min(list, glyphs).y, 690 - 40);

    // The content is clipped to the viewport; the image outside it is not drawn at all.
    EXPECT_EQ(clipped.clip, glm::ivec4(860, 440, 200, 100));
    EXPECT_EQ(clipped.indexCount, 6u);

    EXPECT_EQ(list.vertices[list.indices[top.firstIndex]].colour, 0xFFFF0000u);
    EXPECT_EQ(Min(list, top), glm::vec2(1870, 1030));
}

TEST_F(DrawList, NothingIsDrawnForAFadedOutGroupOrAnInactiveCanvas) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeImage(canvas.transform(), "Panel", {});
    CanvasGroup* group = image.sceneObject().AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    // A group at alpha 0 leaves no command at all, rather than quads that cannot be seen.
    EXPECT_TRUE(Build().commands.empty());
    group->alpha = 1.0f;
    EXPECT_EQ(Build().commands.size(), 1u);
    canvas.sceneObject().SetActive(false);
    EXPECT_TRUE(Build().commands.empty());
}

TEST_F(DrawList, TurnedAndScaledWidgetsArePlacedByTheirTransform) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeImage(canvas.transform(), "Needle", {{0, 0}, {0, 0}, {0, 0.5f}, {100, 100}, {50, 10}});
    image.transform().SetLocalEulerAngles({0, 0, 90});
    image.transform().SetLocalScale({2, 2, 1});
    const UiDrawList& list = Build();
    ASSERT_EQ(list.vertices.size(), 4u);
    // The bottom-left corner (0, -5) turns to (10, 0), the bottom-right (50, -5) to (10, 100).
    EXPECT_NEAR(list.vertices[0].position.x, 110.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[0].position.y, 100.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[3].position.x, 110.0f, 1e-3f);
    EXPECT_NEAR(list.vertices[3].position.y, 200.0f, 1e-3f);
}

TEST_F(DrawList, OutlinesDrawFourShiftedCopiesBehindTheGraphic) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeImage(canvas.transform(), "Tile", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    Outline* outline = image.sceneObject().AddComponent<Outline>();
    outline->effectColor = {1, 0.5f, 0, 1};
    outline->effectDistance = {3, -3};
    const UiDrawList& list = Build();
    // Four copies and the graphic itself, with 4 vertices each. The graphic comes last, from
    // vertex 16, so it covers the copies.
    ASSERT_EQ(list.vertices.size(), 20u);
    EXPECT_EQ(list.vertices[0].position, glm::vec2(3, -3));
    EXPECT_EQ(list.vertices[0].colour, UiDrawListWriter::Pack(1, 0.5f, 0, 1));
    EXPECT_EQ(list.vertices[16].position, glm::vec2(0, 0));
    EXPECT_EQ(list.vertices[16].colour, 0xFFFFFFFFu);
    outline->SetEnabled(false);
    EXPECT_EQ(Build().vertices.size(), 4u);
}

TEST_F(DrawList, SpritesAndFillsUseTheirTexture) {
    Canvas& canvas = MakeCanvas();
    std::shared_ptr<Texture> texture = Texture::Create(64, 32);
    UiImage& circle = MakeImage(canvas.transform(), "Circle", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    // The right half of a texture 64 wide, so u runs from 0.5 to 1.
    circle.sprite = Sprite::FromTexture(texture, {32, 0, 32, 32});
    circle.type = UiImage::Type::Filled;
    circle.fillMethod = UiImage::FillMethod::Horizontal;
    circle.fillAmount = 0.5f;
    const UiDrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, texture);
    EXPECT_FALSE(list.commands[0].alphaOnlyTexture);
    // Half filled, the quad ends at x = 50 and u at 0.75: the sprite is cut off, not squeezed into
    // the smaller quad.
    EXPECT_EQ(list.vertices[2].position, glm::vec2(50, 100));
    EXPECT_NEAR(list.vertices[0].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(list.vertices[2].uv.x, 0.75f, 1e-6f);
}

// The component a GUI callback is registered with. Disabling it stops the callback's drawing, as
// the end of the test shows.
class GuiUser : public Component {
    IC_COMPONENT(GuiUser)
public:
    int clicks = 0;
};

TEST_F(DrawList, DebugGuiBoxesAndButtonsDrawOverTheCanvasesInWindowPixels) {
    MakeImage(MakeCanvas().transform(), "Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GuiUser* user = SceneObject::Create("Debug")->AddComponent<GuiUser>();
    ui_->AddGui(*user, [user](DebugGui& gui) {
        gui.backgroundColor = Color::Red();
        gui.Box({10, 10, 450, 120}, "TIER: HIGH");
        // backgroundColor stays in force for the calls that follow, so it is set back before the
        // button.
        gui.backgroundColor = Color::White();
        if (gui.Button({10, 200, 100, 40}, "Clear")) ++user->clicks;
    });
    Step();
    const UiDrawList& list = ui_->drawList();
    // The backdrop, then the box's panel tinted red (one untextured command), then its text.
    ASSERT_GE(list.commands.size(), 2u);
    ASSERT_GE(list.vertices.size(), 8u);
    EXPECT_EQ(list.commands[0].texture, nullptr);
    // The backdrop takes vertices 0 to 3, so the box's panel starts at 4. Vertices 4 and 6 are
    // opposite corners: (10, 10) and (10 + 450, 10 + 120).
    EXPECT_EQ(list.vertices[4].position, glm::vec2(10, 10));
    EXPECT_EQ(list.vertices[6].position, glm::vec2(460, 130));
    // The tint is multiplied with the panel's own colour, so red leaves green and blue at 0.
    EXPECT_EQ(list.vertices[4].colour, UiDrawListWriter::Pack(0.25f, 0, 0, 0.7f));
    EXPECT_TRUE(list.commands[1].alphaOnlyTexture);

    InputFeed::BeginFrame();
    // Inside the button, which covers x from 10 to 110 and y from 200 to 240. Down and up go into
    // separate frames, and the two together count one click.
    InputFeed::TouchDown(0, {50, 220});
    Step();
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, {50, 220});
    Step();
    EXPECT_EQ(user->clicks, 1);
    // Lifted elsewhere than it went down: no click.
    InputFeed::BeginFrame();
    InputFeed::TouchDown(0, {500, 500});
    Step();
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, {50, 220});
    Step();
    EXPECT_EQ(user->clicks, 1);

    user->SetEnabled(false);
    Step();
    EXPECT_EQ(ui_->drawList().commands.size(), 1u);
}

}  // namespace
}  // namespace ic

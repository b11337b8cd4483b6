/*
 * Draws a masked UI card and checks by colour which parts survive the mask. The fixture builds a
 * red view with a canvas, a masked window and a blue card filling that window, and passes the UI
 * system's draw list to the renderer. The test switches the mask between the sprite's shape and
 * the plain box on the same scene, then samples spots around the centre: blue means the card
 * shows, red means it was cut away.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic::test {
namespace {

constexpr int kBox = 120;

// Opaque inside the inscribed circle, clear outside it.
std::shared_ptr<Texture> RoundPicture() {
    Image disc = Image::Filled(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 32.0f, dy = static_cast<float>(y) + 0.5f - 32.0f;
            // Distances run from pixel centres to the image centre at 32. Pixel (0, 32) gives
            // 992.5, within 1024, and is opaque; corner (0, 0) gives 1984.5 and stays clear.
            if (dx * dx + dy * dy <= 32.0f * 32.0f) disc.SetPixel(x, y, {255, 255, 255, 255});
        }
    }
    return Texture::FromImage(std::move(disc), false);
}

// A blue card under a mask in the middle of a red view.
class UiMaskPicture : public RenderFixture {
protected:
    UiMaskPicture() {
        Camera* camera = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Red();
        ui_ = &FindOrAddSystem<UiSystem>();
        ui_->SetScreenSize({kWidth, kHeight});
        InputFeed::SetScreenSize({kWidth, kHeight});
        // The lambda keeps this and hands over a pointer to the UI system's own list, so fixture
        // and system must both be alive whenever it is called.
        render_->SetUiSource([this](std::vector<const UiDrawList*>& lists) { lists.push_back(&ui_->drawList()); });

        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        SceneObject* window = SceneObject::Create("Window", &canvas->transform());
        window->AddComponent<RectTransform>()->SetSizeDelta({kBox, kBox});
        window->AddComponent<UiImage>()->sprite = Sprite::FromTexture(RoundPicture());
        mask_ = window->AddComponent<Mask>();
        // With the white disc itself hidden, a spot shows either the blue card or the red
        // background.
        mask_->showMaskGraphic = false;
        SceneObject* card = SceneObject::Create("Card", &window->transform());
        auto* rect = card->AddComponent<RectTransform>();
        // Anchors at opposite corners with no size delta stretch the card over the whole window,
        // so any rounding comes from the mask and not from the card's shape.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        card->AddComponent<UiImage>()->color = Color::Blue();
    }

    // The UI is drawn from the list of the frame before.
    Image Picture() {
        // This picture is dropped, as it may still show the mask mode set before the latest
        // change.
        Frame();
        return Frame();
    }

    UiSystem* ui_ = nullptr;
    Mask* mask_ = nullptr;
};

TEST_F(UiMaskPicture, ARoundSpriteCutsTheBoxToACircleAndABoxMaskDoesNot) {
    struct Spot {
        const char* where;
        // Offsets in pixels from the middle of the view.
        int dx, dy;
        bool inCircle, inBox;
    };
    // With r at 60, the diagonal spot (38, -38) lies about 53.7 from the centre and is inside the
    // circle. The corner spot (54, 54) lies about 76.4 away, outside the circle but still in the
    // box, so the corners tell the two modes apart.
    constexpr int r = kBox / 2;
    const Spot spots[] = {
        {"centre", 0, 0, true, true},
        {"just inside the rim, right", r - 6, 0, true, true},
        {"just inside the rim, top", 0, r - 6, true, true},
        {"inside the rim, diagonal", 38, -38, true, true},
        {"box corner", r - 6, r - 6, false, true},
        {"other box corner", -(r - 6), -(r - 6), false, true},
        {"outside the box", r + 10, 0, false, false},
    };
    for (const bool round : {true, false}) {
        mask_->clipToSprite = round;
        const Image picture = Picture();
        Keep(picture, round ? "ui_mask_round" : "ui_mask_box");
        for (const Spot& s : spots) {
            const bool blue = round ? s.inCircle : s.inBox;
            const Color seen = MeanAround(picture, kWidth / 2 + s.dx, kHeight / 2 + s.dy, 1);
            // Both channels are checked, so a half-blended or differently coloured spot fails as
            // well.
            EXPECT_NEAR(seen.b, blue ? 1.0f : 0.0f, 0.02f) << (round ? "round: " : "box: ") << s.where;
            EXPECT_NEAR(seen.r, blue ? 0.0f : 1.0f, 0.02f) << (round ? "round: " : "box: ") << s.where;
        }
    }
}

}  // namespace
}  // namespace ic::test

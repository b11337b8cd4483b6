#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "driving/CameraController.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Average {
    float r = 0, g = 0, b = 0;
};

// The mean colour of a box of the picture given in pixels from the bottom-left,
// as the screen and the UI count them.
Average Box(const Image& image, glm::vec2 centre, glm::vec2 size) {
    Average a;
    int n = 0;
    for (int y = static_cast<int>(centre.y - size.y / 2); y < static_cast<int>(centre.y + size.y / 2); ++y) {
        for (int x = static_cast<int>(centre.x - size.x / 2); x < static_cast<int>(centre.x + size.x / 2); ++x) {
            if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
            const Rgba8 p = image.GetPixel(x, image.Height() - 1 - y);
            a.r += p.r / 255.0f;
            a.g += p.g / 255.0f;
            a.b += p.b / 255.0f;
            ++n;
        }
    }
    if (n == 0) return a;
    a.r /= static_cast<float>(n);
    a.g /= static_cast<float>(n);
    a.b /= static_cast<float>(n);
    return a;
}

// The share of a box's pixels (fractions of the picture from the bottom-left)
// that differ visibly between two pictures of the same size.
float ChangedShare(const Image& a, const Image& b, float x0, float y0, float x1, float y1) {
    int changed = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * a.Height()); y < static_cast<int>(y1 * a.Height()); ++y) {
        for (int x = static_cast<int>(x0 * a.Width()); x < static_cast<int>(x1 * a.Width()); ++x) {
            const Rgba8 p = a.GetPixel(x, a.Height() - 1 - y);
            const Rgba8 q = b.GetPixel(x, b.Height() - 1 - y);
            const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            changed += d > 24 ? 1 : 0;
            ++n;
        }
    }
    return n > 0 ? static_cast<float>(changed) / static_cast<float>(n) : 0.0f;
}

struct PixelBox {
    int x0, y0, x1, y1;  // from the top-left, inclusive
};

// Width over height of the box round the pixels inside `within` that differ
// between two pictures (a wider shadow map elsewhere moves other pixels too).
float OutlineAspect(const Image& a, const Image& b, const PixelBox& within) {
    int x0 = within.x1, y0 = within.y1, x1 = within.x0 - 1, y1 = within.y0 - 1;
    for (int y = std::max(within.y0, 0); y <= std::min(within.y1, a.Height() - 1); ++y) {
        for (int x = std::max(within.x0, 0); x <= std::min(within.x1, a.Width() - 1); ++x) {
            const Rgba8 p = a.GetPixel(x, y);
            const Rgba8 q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 24) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    return y1 >= y0 ? static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1) : 0.0f;
}

struct Flash {
    float gain = 0;     // r + g + b, from 0 to 3
    float warmth = 0;   // red over blue where it gained most
};

// The pixel of a box (centre and size in pixels from the bottom-left) that
// brightened most from `before` to `after`.
Flash BrightestGain(const Image& after, const Image& before, glm::vec2 centre, glm::vec2 size) {
    Flash best;
    for (int y = static_cast<int>(centre.y - size.y / 2); y < static_cast<int>(centre.y + size.y / 2); ++y) {
        for (int x = static_cast<int>(centre.x - size.x / 2); x < static_cast<int>(centre.x + size.x / 2); ++x) {
            if (x < 0 || y < 0 || x >= after.Width() || y >= after.Height()) continue;
            const Rgba8 p = after.GetPixel(x, after.Height() - 1 - y);
            const Rgba8 q = before.GetPixel(x, before.Height() - 1 - y);
            const float gain = static_cast<float>(p.r + p.g + p.b - q.r - q.g - q.b) / 255.0f;
            if (gain > best.gain) best = {gain, static_cast<float>(p.r - p.b) / 255.0f};
        }
    }
    return best;
}

// The button's arrow takes the tint; its dark disc does not, so the box is orange-ish, not orange.
float Warmth(const Average& a) { return a.r - a.b; }

float SignalGlow(const VehicleLamp& lamp) {
    const auto& materials = lamp.TurnSignalLeft[0]->materials();
    return materials.empty() ? 0.0f : materials[0]->GetColor("_EmissionColor").r;
}

// The driving screen at its full size, by day, with the player's car parked at
// its spawn point; pictures go to world-out/ for a person to look at.
class DrivingScreenView : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(IC_WORLD_OUT);
        ASSERT_TRUE(game_.LoadScene("Play"));
        player_ = FindWithTag("Player");
        ASSERT_NE(player_, nullptr);
        lamp_ = player_->GetComponent<VehicleLamp>();
        ASSERT_NE(lamp_, nullptr);
        SceneObject* rig = game_.Find("CameraController");
        rig_ = rig ? rig->GetComponent<CameraController>() : nullptr;
        ASSERT_NE(rig_, nullptr);
        // Settled on its wheels, the chase view settled behind it.
        game_.StepSeconds(0.5);
    }

    Image Keep(const std::string& name) {
        Image picture = game_.Screenshot();
        EXPECT_EQ(picture.Width(), kWidth);
        EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/" + name + ".png"));
        return picture;
    }

    glm::vec2 CentreOf(const std::string& widget) {
        SceneObject* object = game_.Find("DrivingCanvas/ControlPanel/" + widget);
        EXPECT_NE(object, nullptr) << widget;
        return object ? object->GetComponent<RectTransform>()->ScreenRect().center() : glm::vec2(0.0f);
    }

    // Where a point of the world shows in the picture; z < 0 behind the camera.
    static glm::vec3 OnScreen(const glm::vec3& world) { return Camera::main()->WorldToScreenPoint(world); }

    // Where the car's body can show in the picture: its bounds' corners on screen.
    PixelBox CarBox() const {
        Bounds body = player_->GetComponentInChildren<MeshRenderer>()->bounds();
        for (MeshRenderer* r : player_->GetComponentsInChildren<MeshRenderer>()) body.Encapsulate(r->bounds());
        PixelBox box{kWidth, kHeight, -1, -1};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 c = body.center + body.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                                      corner & 4 ? 1 : -1);
            const glm::vec3 at = OnScreen(c);
            const int x = static_cast<int>(at.x);
            const int y = kHeight - 1 - static_cast<int>(at.y);
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
        return box;
    }

    // The frame drawn with and without the car, the screen's controls and the
    // car's shadow left out: what changes between the two is the car's body.
    std::pair<Image, Image> WithAndWithoutTheCar() {
        SceneObject* screen = game_.Find("DrivingCanvas");
        screen->SetActive(false);
        const auto renderers = player_->GetComponentsInChildren<MeshRenderer>();
        std::vector<ShadowCastingMode> casting;
        for (MeshRenderer* r : renderers) {
            casting.push_back(r->shadowCastingMode);
            r->shadowCastingMode = ShadowCastingMode::Off;
        }
        game_.Step();
        Image with = game_.Screenshot();
        for (MeshRenderer* r : renderers) r->SetEnabled(false);
        game_.Step();
        Image without = game_.Screenshot();
        for (size_t i = 0; i < renderers.size(); ++i) {
            renderers[i]->SetEnabled(true);
            renderers[i]->shadowCastingMode = casting[i];
        }
        screen->SetActive(true);
        game_.Step();
        return {std::move(with), std::move(without)};
    }

    HeadlessGame game_{{.prefs = {{"GameType", std::string("Offline")}},
                        .renderWidth = kWidth,
                        .renderHeight = kHeight}};
    SceneObject* player_ = nullptr;
    VehicleLamp* lamp_ = nullptr;
    CameraController* rig_ = nullptr;
};

TEST_F(DrivingScreenView, TheLeftSignalLightsItsButtonAndTheCarsLeftLamps) {
    ASSERT_FALSE(lamp_->TurnSignalLeft.empty());
    // One lens mesh reaches from the front wing to the tail: its rear end is
    // the face of its bounds furthest back along the car.
    const Bounds lens = lamp_->TurnSignalLeft[0]->bounds();
    const glm::vec3 forward = player_->transform().forward();
    std::vector<glm::vec3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.push_back(lens.center + lens.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                                 corner & 4 ? 1 : -1));
    }
    std::sort(corners.begin(), corners.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::dot(a, forward) < glm::dot(b, forward);
    });
    corners.resize(4);
    game_.Press(KeyCode::Q);
    ASSERT_TRUE(lamp_->isKiri);
    ASSERT_TRUE(game_.StepUntil([&] { return SignalGlow(*lamp_) == 0.0f; }, 1.0));
    game_.Step();
    const Image dark = game_.Screenshot();
    // Caught in a lit phase: the frame after the lamp came on is drawn with it on.
    ASSERT_TRUE(game_.StepUntil([&] { return SignalGlow(*lamp_) > 1.0f; }, 1.0));
    game_.Step();
    const Image lit = Keep("driving_signals");

    const Average left = Box(lit, CentreOf("LampButtons/SignalLeftButton"), {60, 60});
    const Average right = Box(lit, CentreOf("LampButtons/SignalRightButton"), {60, 60});
    EXPECT_GT(Warmth(left), Warmth(right) + 0.1f) << "the left signal's button is tinted orange, the right one not";

    glm::vec2 lo(kWidth, kHeight), hi(0.0f);
    for (const glm::vec3& corner : corners) {
        const glm::vec3 at = OnScreen(corner);
        ASSERT_GT(at.z, 0.0f) << "the chase view sees the car's back";
        lo = glm::min(lo, glm::vec2(at));
        hi = glm::max(hi, glm::vec2(at));
    }
    EXPECT_LT(hi.x, OnScreen(player_->transform().position()).x) << "the left lamp shows left of the car's middle";
    const Flash flash = BrightestGain(lit, dark, (lo + hi) / 2.0f, hi - lo + 2.0f);
    EXPECT_GT(flash.gain, 0.6f) << "the rear left lamp flashes";
    EXPECT_GT(flash.warmth, 0.3f) << "in amber";
}

struct ModeShot {
    Mode mode;
    const char* file;
    float carShare;  // at least this share of the picture shows the car
};

TEST_F(DrivingScreenView, EachCameraModeShowsTheCarItsOwnWay) {
    const ModeShot shots[] = {{Mode::Follow, "camera_follow", 0.02f},       {Mode::Orbit, "camera_orbit", 0.02f},
                              {Mode::LookAt, "camera_lookat", 0.02f},       {Mode::Free, "camera_free", 0.02f},
                              {Mode::Cinematic, "camera_cinematic", 0.001f}, {Mode::Driver, "camera_driver", 0.0f}};
    float followAspect = 0.0f;
    for (const ModeShot& shot : shots) {
        SCOPED_TRACE(shot.file);
        if (shot.mode != Mode::Follow) game_.Press(KeyCode::C);
        game_.StepSeconds(0.3);
        ASSERT_EQ(rig_->activeMode(), shot.mode);
        Keep(shot.file);
        const auto [with, without] = WithAndWithoutTheCar();
        EXPECT_GE(ChangedShare(with, without, 0, 0, 1, 1), shot.carShare);

        switch (shot.mode) {
            case Mode::Follow:
                followAspect = OutlineAspect(with, without, CarBox());
                break;
            case Mode::Orbit:
                // The chase view shows the car's back; the orbit opens on a corner, the car's length in view.
                EXPECT_GT(OutlineAspect(with, without, CarBox()), followAspect * 1.25f) << followAspect;
                break;
            case Mode::Driver:
                // From the seat, facing forwards: the road ahead shows through the
                // windscreen, between the pillars, under the roof and over the bonnet.
                EXPECT_LT(ChangedShare(with, without, 0.42f, 0.35f, 0.58f, 0.7f), 0.02f);
                for (const auto& tail : lamp_->RearLamp) {
                    EXPECT_LT(OnScreen(tail->bounds().center).z, 0.0f) << "the tail lamps are behind the eye";
                }
                for (const auto& head : lamp_->HeadLamp) {
                    EXPECT_GT(OnScreen(head->bounds().center).z, 0.0f) << "the head lamps are ahead of the eye";
                }
                break;
            default:
                break;
        }
    }
}

// The radar shows the ground round the car in a disc: hiding it changes the
// disc and leaves the corners of its box as they were. Driving round a bend
// turns the map with the car.
TEST_F(DrivingScreenView, TheRadarIsARoundPictureOfTheGroundThatTurnsWithTheCar) {
    SceneObject* radar = game_.Find("DrivingCanvas/Minimap");
    ASSERT_NE(radar, nullptr);
    const UiRect box = radar->GetComponent<RectTransform>()->ScreenRect();
    const Image shown = Keep("radar");
    radar->SetActive(false);
    game_.Step();
    const Image hidden = game_.Screenshot();
    radar->SetActive(true);
    const auto changed = [&](const Image& a, const Image& b, glm::vec2 at, float half) {
        const glm::vec2 lo = (at - half) / glm::vec2(kWidth, kHeight), hi = (at + half) / glm::vec2(kWidth, kHeight);
        return ChangedShare(a, b, lo.x, lo.y, hi.x, hi.y);
    };
    const glm::vec2 c = box.center();
    const float r = box.width / 2;
    EXPECT_GT(changed(shown, hidden, c, r * 0.6f), 0.5f) << "the disc is drawn";
    for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        EXPECT_LT(changed(shown, hidden, c + corner * r * 0.9f, 3.0f), 0.05f) << "a corner is cut off";
    }

    const float yaw = player_->transform().eulerAngles().y;
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetKey(KeyCode::D, true);
    game_.StepSeconds(3.0);
    InputFeed::SetKey(KeyCode::W, false);
    InputFeed::SetKey(KeyCode::D, false);
    game_.Step(2);
    const Image turned = Keep("radar_turned");
    const float now = player_->transform().eulerAngles().y;
    EXPECT_GT(std::abs(std::remainder(now - yaw, 360.0f)), 20.0f);
    const float map = game_.Find("DrivingCanvas/Minimap/Map")->transform().eulerAngles().z;
    EXPECT_LT(std::abs(std::remainder(map - now, 360.0f)), 0.5f);
    EXPECT_GT(changed(shown, turned, c, r * 0.6f), 0.2f) << "the picture moves with the car";
}

}  // namespace
}  // namespace ic::test

/*
 * Lays out the driving screen at two sizes and with two control schemes and checks that its
 * visible boxes keep clear of each other. CollectPanels walks the canvas and turns what is drawn
 * into paths with screen rectangles, which the tests then compare. The first test does this in
 * each camera view and also checks the screen's edges; the second does it for the arrival card and
 * the closing card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driving/CameraController.h"
#include "driving/GameInput.h"
#include "jobs/JobManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

// A drawn box and its path below the canvas. Each level adds a slash and a name, so a direct child
// reads as /Minimap.
struct Panel {
    std::string path;
    UiRect rect;
};

// A fully transparent image does not count, so an invisible grouping or touch area is not taken
// for a panel. A text counts whatever its colour or content.
bool Drawn(const SceneObject& object) {
    const auto* image = object.GetComponent<UiImage>();
    return (image && image->color.a > 0.0f) || object.GetComponent<Text>();
}

// The outermost drawn boxes under `node`: a panel with its contents is one box.
void CollectPanels(const Transform& node, const std::string& path, std::vector<Panel>& out) {
    // The walk goes deeper only through nodes that are not drawn themselves. It stops at a drawn
    // one, or a button's label would be reported as covering its own button. An inactive node is
    // left out with everything below it.
    for (int i = 0; i < node.childCount(); ++i) {
        const Transform* child = node.GetChild(i);
        const SceneObject& object = child->sceneObject();
        if (!object.activeInHierarchy()) continue;
        const std::string childPath = path + "/" + object.name();
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect && Drawn(object)) {
            out.push_back({childPath, rect->ScreenRect()});
        } else {
            CollectPanels(*child, childPath, out);
        }
    }
}

// Gives, for example, (10, 20) 300x40. Fractions are cut off, so boxes that overlap by less than a
// pixel can look merely adjacent in a failure message.
std::string Shown(const UiRect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// One case of the suite: the screen size in pixels and the text saved under the Controller pref.
struct Layout {
    glm::ivec2 screen;
    const char* controller;
};

// The driving screen as a player sees it: every panel, button and gauge on
// the screen and off its edges, with no two on top of each other, in every
// camera view and control scheme.
class HudLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(HudLayout, NoTwoPanelsOverlapInAnyCameraView) {
    const Layout& layout = GetParam();
    HeadlessGame game({.prefs = {{"GameType", std::string("Offline")},
                                 {"Controller", std::string(layout.controller)},
                                 {"Route_StartIndex", 0},
                                 {"Route_FinishIndex", 3}}});
    // Input and UI are both told the size, and before the load, so the scene starts with it.
    InputFeed::SetScreenSize(layout.screen);
    FindSystem<UiSystem>()->SetScreenSize(layout.screen);
    ASSERT_TRUE(game.LoadScene("Play"));
    SceneObject* canvas = game.Find("DrivingCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* rig = FindObjectOfType<CameraController>();
    ASSERT_NE(rig, nullptr);
    const UiRect screen(0.0f, 0.0f, static_cast<float>(layout.screen.x), static_cast<float>(layout.screen.y));
    // Throttle against the handbrake: its warning is up as well.
    GameInput::accelAmount = 1.0f;
    GameInput::handbrakeAmount = 1.0f;
    // The view changes before each look, so the round begins with the view after the current one
    // and six steps bring it back.
    for (int mode = 0; mode < 6; ++mode) {
        rig->NextCameraMode();
        // Half a second for the view's own controls to appear or go before the boxes are
        // collected.
        game.Step(30);
        const std::string view = CameraController::ModeName(rig->mode);
        std::vector<Panel> panels;
        CollectPanels(canvas->transform(), "", panels);
        // Without a minimum the overlap checks would pass on an empty screen.
        ASSERT_GE(panels.size(), 10u) << view;
        // The radar is one of them, a whole disc.
        const auto radar = std::find_if(panels.begin(), panels.end(), [](const Panel& p) { return p.path == "/Minimap"; });
        // The iterator is dereferenced next, so a missing radar has to end the test here.
        ASSERT_NE(radar, panels.end()) << view;
        EXPECT_FLOAT_EQ(radar->rect.width, radar->rect.height) << view;
        for (size_t i = 0; i < panels.size(); ++i) {
            const UiRect& a = panels[i].rect;
            // Equality is allowed: a panel may touch the edge of the screen but not cross it.
            EXPECT_TRUE(a.x >= screen.x && a.y >= screen.y && a.xMax() <= screen.xMax() && a.yMax() <= screen.yMax())
                << view << ": " << panels[i].path << " " << Shown(a) << " leaves the screen";
            // Starting at i + 1 takes each pair once and compares no panel with itself.
            for (size_t j = i + 1; j < panels.size(); ++j) {
                EXPECT_FALSE(a.Overlaps(panels[j].rect)) << view << ": " << panels[i].path << " " << Shown(a) << " covers "
                                                         << panels[j].path << " " << Shown(panels[j].rect);
            }
        }
    }
}

// The arrival card and, after the claim, the closing card sit over a dimmed
// screen, clear of the balance and of the trip panel that says where the car is.
TEST_P(HudLayout, TheArrivalCardsLeaveWhatStaysOnScreenInView) {
    const Layout& layout = GetParam();
    HeadlessGameOptions options{.prefs = FirstLegRoute()};
    options.prefs.emplace_back("GameType", std::string("Offline"));
    options.prefs.emplace_back("Controller", std::string(layout.controller));
    // The game takes the options over, so all prefs are added before this line.
    HeadlessGame game(std::move(options));
    InputFeed::SetScreenSize(layout.screen);
    FindSystem<UiSystem>()->SetScreenSize(layout.screen);
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    // Arrived, with the journey strip showing both cities passed.
    job->OnJobFinished();
    game.Step(2);
    ASSERT_TRUE(job->FinishPanel && job->FinishPanel->activeSelf());
    SceneObject* canvas = game.Find("DrivingCanvas");
    ASSERT_NE(canvas, nullptr);
    // Collects the panels afresh on each call, since claiming changes what is on the screen.
    const auto cardOverlaps = [&](const SceneObject& card, const std::string& when) {
        const UiRect cardRect = card.GetComponent<RectTransform>()->ScreenRect();
        std::vector<Panel> panels;
        CollectPanels(canvas->transform(), "", panels);
        size_t others = 0;
        for (const Panel& panel : panels) {
            // Both card panels are left out with all that lies under them; otherwise the card
            // would be found to cover itself.
            if (panel.path.starts_with("/FinishPanel") || panel.path.starts_with("/BackPanel")) continue;
            ++others;
            EXPECT_FALSE(cardRect.Overlaps(panel.rect))
                << when << ": the card " << Shown(cardRect) << " covers " << panel.path << " " << Shown(panel.rect);
        }
        // Makes sure that something was compared; with nothing else on the screen the loop would
        // pass unnoticed.
        EXPECT_GE(others, 2u) << when;
    };
    SceneObject* card = game.Find("DrivingCanvas/FinishPanel/Card");
    ASSERT_NE(card, nullptr);
    cardOverlaps(*card, "arrived");
    // The plain claim brings up BackPanel, whose own rectangle is the card this time, whereas the
    // arrival card is a child of its panel.
    job->ClaimNormal();
    game.Step(3);
    ASSERT_TRUE(job->BackPanel && job->BackPanel->activeSelf());
    cardOverlaps(*job->BackPanel, "claimed");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(Layout{{1280, 720}, "Steer"}, Layout{{1920, 1080}, "Steer"},
                                           Layout{{1280, 720}, "Arrow"}, Layout{{1920, 1080}, "Arrow"}),
                         [](const auto& param) {
                             // Builds names such as 1280x720Steer. Googletest accepts only
                             // letters, digits and underscores here and needs each name to be
                             // unique, so a new controller text must keep to that.
                             return std::to_string(param.param.screen.x) + "x" + std::to_string(param.param.screen.y) +
                                    param.param.controller;
                         });

}  // namespace
}  // namespace ic::test

#include <gtest/gtest.h>

#include <filesystem>

#include "core/CurrencyManager.h"
#include "jobs/JobManager.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// How many pixels of a box (fractions of the picture from the top-left) are close to a colour.
float ShareNear(const Image& image, float x0, float y0, float x1, float y1, Rgba8 colour) {
    int near = 0;
    int all = 0;
    for (int y = static_cast<int>(y0 * image.Height()); y < static_cast<int>(y1 * image.Height()); ++y) {
        for (int x = static_cast<int>(x0 * image.Width()); x < static_cast<int>(x1 * image.Width()); ++x) {
            const Rgba8 p = image.GetPixel(x, y);
            near += std::abs(p.r - colour.r) < 40 && std::abs(p.g - colour.g) < 40 && std::abs(p.b - colour.b) < 40 ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(near) / static_cast<float>(all);
}

TEST(TripView, TheArrivalPanelShowsTheRewardAndBothClaims) {
    HeadlessGame game({.prefs = {{"Route_StartIndex", 0},
                                 {"Route_FinishIndex", 3},
                                 {"Route_StartCity", std::string("Harbourside")},
                                 {"Route_FinishCity", std::string("Kingsford")},
                                 {"Route_Path", std::string("Harbourside|Millbrook|Stonebridge|Kingsford")},
                                 {"Route_PotentialIncome", 1500}},
                       // The interface lays out for 1280 x 720 whatever the picture's size.
                       .renderWidth = 1280,
                       .renderHeight = 720});
    // A wallet from the menu, and no ad manager: the double claim can only explain itself.
    SceneObject* walletHolder = SceneObject::Create("Wallet");
    walletHolder->AddComponent<CurrencyManager>();
    DontDestroyOnLoad(*walletHolder);
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    std::filesystem::create_directories(IC_WORLD_OUT);
    // On the way, for comparison: the trip panel under the balance.
    EXPECT_TRUE(game.Screenshot().SavePng(std::string(IC_WORLD_OUT) + "/trip_panel.png"));
    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    job->OnJobFinished();
    game.Step(2);
    const Image picture = game.Screenshot();
    EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/arrival_panel.png"));
    // The card sits left of centre and low, clear of the trip panel and the journey
    // strip; the gold reward sits in it.
    constexpr float kLeft = 320.0f / 1920.0f;
    constexpr float kDown = 80.0f / 1080.0f;
    EXPECT_GT(ShareNear(picture, 0.3f - kLeft, 0.62f + kDown, 0.7f - kLeft, 0.66f + kDown, {18, 26, 46, 255}), 0.5f);
    EXPECT_GT(ShareNear(picture, 0.4f - kLeft, 0.38f + kDown, 0.6f - kLeft, 0.5f + kDown, {255, 209, 64, 255}), 0.05f);

    // The notice reads between the balance and the buttons, touching neither.
    job->ClaimDoubleWithAds();
    game.Step(2);
    const Image notice = game.Screenshot();
    EXPECT_TRUE(notice.SavePng(std::string(IC_WORLD_OUT) + "/arrival_panel_notice.png"));
    const Rgba8 kNotice{255, 158, 115, 255};
    EXPECT_EQ(ShareNear(picture, 0.25f - kLeft, 0.55f + kDown, 0.75f - kLeft, 0.75f + kDown, kNotice), 0.0f);
    EXPECT_GT(ShareNear(notice, 0.3f - kLeft, 0.60f + kDown, 0.7f - kLeft, 0.655f + kDown, kNotice), 0.01f);
}

}  // namespace
}  // namespace ic::test

/*
 * Checks the main menu's balance label and the buttons that open and close its two panels.
 * BuildMenu creates the objects and wires them into a MainMenuScreen, and a first step lets the
 * screen start before a test calls the button handlers directly. Each test has its own
 * HeadlessGame, which must exist before objects are created.
 */
#include <gtest/gtest.h>

#include "core/CurrencyManager.h"
#include "garage/MainMenuScreen.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// The first screen of the menu: a wallet, a balance label, the route screen
// and the play-modes panel, both closed.
struct Menu {
    CurrencyManager* wallet = nullptr;
    Text* balance = nullptr;
    SceneObject* route = nullptr;
    SceneObject* modes = nullptr;
    MainMenuScreen* screen = nullptr;
};

Menu BuildMenu() {
    Menu m;
    m.wallet = SceneObject::Create("Wallet")->AddComponent<CurrencyManager>();
    SceneObject* canvas = SceneObject::Create("MenuCanvas");
    m.balance = SceneObject::Create("Balance", &canvas->transform())->AddComponent<Text>();
    m.route = SceneObject::Create("RouteScreen", &canvas->transform());
    m.route->SetActive(false);
    // Sits after the route screen among the canvas's children, as the modes panel does, so the
    // route screen is not the last child until something moves it there.
    SceneObject::Create("PlayButton", &canvas->transform());
    m.modes = SceneObject::Create("ModesPanel", &canvas->transform());
    m.modes->SetActive(false);
    m.screen = canvas->AddComponent<MainMenuScreen>();
    // The references are set before the first step, so the screen finds them on its first frame.
    m.screen->balanceLabel = m.balance;
    m.screen->routeScreen = m.route;
    m.screen->modesPanel = m.modes;
    return m;
}

TEST(MainMenuScreen, ShowsTheWalletsBalanceFromTheFirstFrame) {
    HeadlessGame game;
    Menu m = BuildMenu();
    game.Step();
    EXPECT_EQ(m.balance->text, "10,000");
    // No step follows, so the label has to change within the AddMoney call itself.
    m.wallet->AddMoney(250);
    EXPECT_EQ(m.balance->text, "10,250");
}

TEST(MainMenuScreen, ButtonsOpenAndCloseTheRouteScreenOverEverythingAndTheModes) {
    HeadlessGame game;
    Menu m = BuildMenu();
    game.Step();
    m.screen->TombolPlay();
    EXPECT_TRUE(m.route->activeSelf());
    // Opening moves the route screen from index 1 to 3, the last of four children, which puts it
    // over its siblings.
    EXPECT_EQ(m.route->transform().GetSiblingIndex(), m.route->transform().parent()->childCount() - 1);
    m.screen->TombolCloseRoute();
    EXPECT_FALSE(m.route->activeSelf());
    m.screen->TombolModes();
    EXPECT_TRUE(m.modes->activeSelf());
    m.screen->TombolCloseModes();
    EXPECT_FALSE(m.modes->activeSelf());
}

TEST(MainMenuScreen, WithoutAWalletOrPanelsNothingBreaks) {
    HeadlessGame game;
    // Every reference stays unset, and closing comes without a panel ever having opened.
    auto* screen = SceneObject::Create("MenuCanvas")->AddComponent<MainMenuScreen>();
    game.Step();
    screen->TombolPlay();
    screen->TombolModes();
    screen->TombolCloseRoute();
    screen->TombolCloseModes();
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
    // Absent parts are an accepted setup, so not even a warning is logged.
    EXPECT_EQ(game.Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace ic::test

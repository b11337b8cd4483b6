#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "GlDrivers.h"
#include "TestOutput.h"
#include "VirtualDisplay.h"
#include "platform/app/App.h"
#include "platform/app/Window.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The whole game (App::Run is all its main() does) in this process, so that
// Mesa's driver can be kept loaded for the leak checker.
TEST(WindowedGame, ShowsTheMenuAndSavesTheLastFrame) {
    VirtualDisplay display;
    ASSERT_TRUE(display.running()) << "Xvfb did not start";
    display.UseInThisProcess();
    {
        const Window loader;
        KeepGlDriversLoaded();
    }
    SDL_Quit();

    TempDir data;
    const std::string log = data.File("game.log");
    const std::filesystem::path shot = KeptOutput("windowed-game.png");
    std::filesystem::remove(shot);
    const int status = App::Run({"--frames", "10", "--screenshot", shot.string(), "--data-dir", data.Path().string(),
                                 "--log-file", log, "--assets", BuiltAssets().string()});
    Log::SetFile("");
    ASSERT_EQ(status, 0) << ReadTextFile(log);

    std::string error;
    const std::optional<Image> picture = Image::Load(shot, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
    // A first start asks about ads over the dark start-up screen: the question's
    // card in the middle, its blue "Allow ads" button.
    const Rgba8 corner = picture->GetPixel(5, 715);
    EXPECT_LT(corner.r + corner.g + corner.b, 120);
    const Rgba8 card = picture->GetPixel(300, 200);
    EXPECT_NEAR(card.r, 26, 3);
    EXPECT_NEAR(card.g, 41, 3);
    EXPECT_NEAR(card.b, 77, 3);
    int blue = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const Rgba8 p = picture->GetPixel(x, y);
            blue += p.b > 200 && p.r < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 5000);

    const std::string text = ReadTextFile(log);
    EXPECT_TRUE(Contains(text, "Running in a 1280x720 window")) << text;
    EXPECT_TRUE(Contains(text, "Screenshot saved: " + shot.string())) << text;
    EXPECT_TRUE(Contains(text, "Stopped cleanly")) << text;
}

// SDL starts only for the window, so the headless game runs on a machine with no display.
TEST(WindowedGame, OnlyTheWindowNeedsADisplay) {
    const EnvironmentChanges noDisplay = {
        {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}};
    struct Case {
        std::vector<std::string> mode;
        int exitCode;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {{"--headless"}, 0, "Stopped cleanly"},
        {{}, 1, "Could not start"},
    };
    for (const Case& c : cases) {
        TempDir data;
        const std::string log = data.File("game.log");
        std::vector<std::string> args = {"--frames", "3", "--data-dir", data.Path().string(), "--log-file", log,
                                         "--assets", BuiltAssets().string()};
        args.insert(args.end(), c.mode.begin(), c.mode.end());
        GameProcess game(args, noDisplay);
        EXPECT_EQ(game.Wait(), c.exitCode) << ::testing::PrintToString(c.mode);
        EXPECT_TRUE(Contains(ReadTextFile(log), c.logLine)) << ReadTextFile(log);
    }
}

}  // namespace
}  // namespace ic::test

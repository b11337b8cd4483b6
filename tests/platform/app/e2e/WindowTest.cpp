/*
 * Opens a real SDL window on an X server of the test's own and checks what reaches the back
 * buffer, the saved PNG files and the X screen. A test calls OpenWindow first and, where it needs
 * input, StartEngine, which hands that window to an EventPump. Keys and the close request go into
 * SDL's queue and take effect in the next Engine::Frame, where SkyClear also paints; Present then
 * shows the picture. The colours are flat, so a single pixel tells whose picture covers a spot.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "GlDrivers.h"
#include "TestOutput.h"
#include "VirtualDisplay.h"
#include "X11Screen.h"
#include "platform/app/EventPump.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};

// Fills the window's back buffer with one colour each frame: enough picture for the window's own tests.
class SkyClear : public EngineSystem {
public:
    // Each channel is divided by 255 for GL and comes back from an 8-bit buffer as the same number
    // (135 / 255 = 0.529, read as 135), so tests can compare pixels for equality.
    static constexpr Rgba8 kSky{135, 184, 230, 255};
    void Render() override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

// A window on a private X server, and an engine whose input comes from it.
class WindowOnDisplay : public ::testing::Test {
protected:
    explicit WindowOnDisplay(glm::ivec2 screen = {1280, 720}) : display_(screen.x, screen.y) {
        // SDL picks its display when its video starts, so this has to come before OpenWindow.
        display_.UseInThisProcess();
        std::filesystem::create_directories(assets_.Path() / "scenes");
    }
    ~WindowOnDisplay() override {
        // The engine goes before the window because its EventPump was given a reference to it, and
        // SDL shuts down only once its window is gone.
        engine_.reset();
        window_.reset();
        SDL_Quit();
    }

    void OpenWindow(glm::ivec2 size) {
        ASSERT_TRUE(display_.running()) << "Xvfb did not start";
        window_ = std::make_unique<Window>(WindowOptions{.size = size});
        KeepGlDriversLoaded();
    }

    void StartEngine() {
        EngineOptions options;
        options.assetsDir = assets_.Path();
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->AddSystem(std::make_unique<EventPump>(*window_, shots_.Path()));
        engine_->AddSystem(std::make_unique<SkyClear>());
    }

    static void PushKey(SDL_Scancode scancode) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Zeroed, so the event is no repeat and carries no key symbol: only the scancode says
            // which key it is.
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = scancode;
            SDL_PushEvent(&e);
        }
    }

    // Declared first, so destroyed last: the server outlives the members that might still talk to
    // it.
    VirtualDisplay display_;
    TempDir assets_;
    TempDir shots_;
    LogCapture log_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(WindowOnDisplay, ReadsTheBackBufferTopRowFirst) {
    OpenWindow({640, 360});
    const glm::ivec2 size = window_->drawableSize();
    ASSERT_EQ(size, glm::ivec2(640, 360));
    EXPECT_EQ(window_->size(), size);
    SkyClear().Render();
    // GL counts rows from the bottom: this paints the top half.
    glEnable(GL_SCISSOR_TEST);
    // At 640x360 this covers GL rows 180 to 359, which are rows 0 to 179 of a picture read top row
    // first.
    glScissor(0, size.y / 2, size.x, size.y / 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // Read before Present, since a swap leaves the back buffer undefined.
    const Image picture = window_->ReadBackBuffer();
    ASSERT_EQ(picture.Width(), size.x);
    ASSERT_EQ(picture.Height(), size.y);
    EXPECT_EQ(picture.GetPixel(0, 0), kRed);
    // Pixels on both sides of the seam, rows 179 and 180, catch a picture that is flipped or off
    // by one row.
    EXPECT_EQ(picture.GetPixel(size.x - 1, size.y / 2 - 1), kRed);
    EXPECT_EQ(picture.GetPixel(0, size.y / 2), SkyClear::kSky);
    EXPECT_EQ(picture.GetPixel(size.x - 1, size.y - 1), SkyClear::kSky);

    const std::filesystem::path file = KeptOutput("window-readback.png");
    window_->RequestScreenshot(file);
    window_->Present();
    const std::optional<Image> saved = Image::Load(file);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::equal(saved->Pixels().begin(), saved->Pixels().end(), picture.Pixels().begin()));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Screenshot saved: " + file.string()));
}

TEST_F(WindowOnDisplay, F12SavesAScreenshotIntoTheDataFolder) {
    OpenWindow({640, 360});
    StartEngine();
    PushKey(SDL_SCANCODE_F12);
    engine_->Frame();
    window_->Present();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(shots_.Path())) files.push_back(entry.path());
    // One file, though the key was both pressed and released: the release must not save another.
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // The 11 characters of "Screenshot-", 15 of date and time (as in 20260304-050607) and 4 of
    // ".png" make 30.
    EXPECT_TRUE(name.starts_with("Screenshot-") && name.ends_with(".png") && name.size() == 30) << name;
    const std::optional<Image> saved = Image::Load(files[0]);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetPixel(10, 10), SkyClear::kSky);
}

std::string SizeText(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// No window manager: SDL alone would report the screen's size for a window that kept its own.
class FullScreen : public WindowOnDisplay, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // GetParam is static, so it works here, before the WithParamInterface base is built.
    FullScreen() : WindowOnDisplay(GetParam()) {}

    // The driver takes a new size at a swap, so the second frame fills the window.
    void PressF11AndShow() {
        PushKey(SDL_SCANCODE_F11);
        for (int frame = 0; frame < 2; ++frame) {
            engine_->Frame();
            window_->Present();
        }
    }
};

TEST_P(FullScreen, F11CoversTheScreenAndASecondF11BringsTheWindowBack) {
    const glm::ivec2 screen = GetParam();
    OpenWindow({640, 360});
    StartEngine();
    engine_->Frame();
    EXPECT_EQ(Input::screenSize(), glm::ivec2(640, 360));

    PressF11AndShow();
    EXPECT_TRUE(window_->fullscreen());
    EXPECT_EQ(window_->drawableSize(), screen);
    EXPECT_EQ(Input::screenSize(), screen) << "the interface is laid out for what is drawn";
    const Image covered = X11Screen(display_.name(), screen);
    covered.SavePng(KeptOutput("fullscreen-" + SizeText(screen) + ".png"));
    // glm takes the 1 from both parts: on a 1920x1080 screen the far corner is 1919,1079.
    const glm::ivec2 corners[] = {{0, 0}, screen - 1, {screen.x - 1, 0}, {0, screen.y - 1}};
    for (const glm::ivec2 corner : corners) {
        EXPECT_EQ(covered.GetPixel(corner.x, corner.y), SkyClear::kSky) << corner.x << "," << corner.y;
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Full screen: " + SizeText(screen)));

    PressF11AndShow();
    EXPECT_FALSE(window_->fullscreen());
    EXPECT_EQ(window_->drawableSize(), glm::ivec2(640, 360));
    EXPECT_EQ(Input::screenSize(), glm::ivec2(640, 360));
    EXPECT_NE(X11Screen(display_.name(), screen).GetPixel(0, 0), SkyClear::kSky)
        << "the window no longer covers the corner";
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Windowed: 640x360"));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

// The lambda names the cases, as in 1920x1080, since a test name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, FullScreen, ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return SizeText(screen.param); });

TEST_F(WindowOnDisplay, ClosingTheWindowAsksTheEngineToQuit) {
    OpenWindow({640, 360});
    StartEngine();
    engine_->Frame();
    EXPECT_FALSE(engine_->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The event waits in SDL's queue until this frame.
    engine_->Frame();
    EXPECT_TRUE(engine_->quitRequested());
}

}  // namespace
}  // namespace ic::test

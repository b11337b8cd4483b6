#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/AssetLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/render/demo/Pictures.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

// An SDL window of its own with a GL 3.3 core context, drawn into through
// framebuffer 0 as the game's window is.
class WindowScene : public EngineFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, DemoScene::kWidth,
                                   DemoScene::kHeight, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(context_, nullptr) << SDL_GetError();
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        target_ = {0, width, height};
        engine_->AddSystem(std::make_unique<AssetLibrary>());
        auto system = std::make_unique<RenderSystem>();
        render_ = system.get();
        render_->SetFrameTarget(target_);
        engine_->AddSystem(std::move(system));
    }

    void TearDown() override {
        engine_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        // No SDL_Quit: closing the display unloads the GL driver, and the leak
        // check at exit could then no longer tell the driver's own allocations.
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    FrameTarget target_;
    RenderSystem* render_ = nullptr;
};

TEST_F(WindowScene, DrawsTheDemoSceneAsTheHeadlessContextDoes) {
    DemoScene scene;
    render_->SetUiSource([&](std::vector<const UiDrawList*>& lists) { lists.push_back(&scene.ui()); });
    Step();
    // The back buffer, read before it is shown.
    const Image picture = ReadFramebuffer(target_);
    SDL_GL_SwapWindow(window_);
    KeepPicture(picture, "window_scene_day");
    scene.ExpectDay(picture);
    scene.ExpectUi(picture);
}

}  // namespace
}  // namespace ic::test

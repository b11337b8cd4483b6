/*
 * Runs the game in a window: opens it, builds the engine and its systems, loads the first scene
 * and loops until a quit, a stop signal or the end of a frame budget. Each turn simulates,
 * presents the picture drawn in the turn before, then draws a new one, so the last picture is
 * presented after the loop. The locals are destroyed in reverse order, which takes the engine down
 * while the window and its context still exist, and SDL last.
 */
#include "platform/app/WindowedRun.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/BrowserUrlOpener.h"
#include "platform/app/EventPump.h"
#include "platform/app/FramePacer.h"
#include "platform/app/GameSystems.h"
#include "platform/app/StopSignal.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSystem.h"

namespace ic {
namespace {

// Every SDL subsystem is shut by its owner; this releases what SDL keeps besides.
struct SdlShutdown {
    ~SdlShutdown() { SDL_Quit(); }
};

std::unique_ptr<Window> OpenWindow() {
    try {
        return std::make_unique<Window>();
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
        return nullptr;
    }
}

}  // namespace

int RunWindowed(const CommandLine& line, EngineOptions options) {
    const SdlShutdown sdl;
    std::unique_ptr<Window> window = OpenWindow();
    if (!window) return 1;
    // Copied out now, because options is moved into the engine on the next line.
    const std::filesystem::path screenshots = options.dataDir;
    Engine engine(std::move(options));
    GameSystems systems =
        AddGameSystems(engine, std::make_unique<EventPump>(*window, screenshots), AudioOutput::Device, true);
    engine.AddSystem(std::make_unique<BrowserUrlOpener>());
    if (!engine.Scenes().LoadSceneImmediate(line.firstScene())) return 1;
    const glm::ivec2 size = window->size();
    Log::Info("Running in a " + std::to_string(size.x) + "x" + std::to_string(size.y) + " window");

    FramePacer pacer;
    bool drawn = false;
    // With a budget of 3, frames 0, 1 and 2 are simulated and drawn; frames 1 and 2 present their
    // predecessors and the code after the loop presents the third.
    for (int frame = 0; !engine.quitRequested() && !StopSignalled(); ++frame) {
        if (line.frames && frame >= *line.frames) break;
        window->SetVSync(RenderQuality::vSyncCount() > 0);
        engine.Simulate();
        // The previous frame was drawing while this one simulated; show it now.
        if (drawn) window->Present();
        // Asked again each frame, since the window can be resized between frames.
        const glm::ivec2 drawable = window->drawableSize();
        systems.renderer->SetFrameTarget(FrameTarget{0, drawable.x, drawable.y});
        engine.Draw();
        drawn = true;
        // A frame budget is a simulation: its frames run as fast as they go.
        if (!line.frames) {
            // With vertical sync active the swap does the waiting, so the game's own target rate
            // is left out.
            const int target = window->vsyncActive() ? -1 : Application::targetFrameRate();
            std::this_thread::sleep_until(pacer.NextFrameStart(target, FramePacer::Clock::now()));
        }
    }
    if (drawn) {
        if (line.screenshot) window->RequestScreenshot(*line.screenshot);
        window->Present();
    }
    return 0;
}

}  // namespace ic

/*
 * Runs the engine without a window, drawing into an offscreen GL context if a screenshot was asked
 * for. The context is made first, then the engine and its systems, then the first scene is loaded.
 * The loop ends on a quit request, a stop signal or a spent frame budget, after which the pixels
 * are read and saved.
 */
#include "platform/app/HeadlessRun.h"

#include <thread>

#include "platform/app/FramePacer.h"
#include "platform/app/GameSystems.h"
#include "platform/app/StopSignal.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/HeadlessGlContext.h"

namespace ic {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

// A run asked for a screenshot draws into an offscreen GL context; any other
// headless run needs no GPU at all.
std::unique_ptr<HeadlessGlContext> OffscreenContext(const CommandLine& line) {
    if (!line.screenshot) return nullptr;
    std::string error;
    auto context = HeadlessGlContext::Create(kShotWidth, kShotHeight, &error);
    if (!context) Log::Error("No screenshot: cannot draw offscreen (" + error + ")");
    return context;
}

}  // namespace

int RunHeadless(const CommandLine& line, EngineOptions options) {
    // Declared outside the engine's block so that the context outlives the engine and the renderer
    // drawing into its target.
    std::unique_ptr<HeadlessGlContext> gl = OffscreenContext(line);
    // A null context is normal without a screenshot, so only the combination of the two is a
    // failure.
    if (line.screenshot && !gl) return 1;
    int status = 0;
    {
        Engine engine(std::move(options));
        GameSystems systems =
            AddGameSystems(engine, std::make_unique<HeadlessInput>(), AudioOutput::Silent, gl != nullptr);
        if (systems.renderer) systems.renderer->SetFrameTarget(gl->target());
        if (!engine.Scenes().LoadSceneImmediate(line.firstScene())) return 1;
        Log::Info("Running headless");
        FramePacer pacer;
        for (int frame = 0; !engine.quitRequested() && !StopSignalled(); ++frame) {
            // Tested before the frame runs: a budget of 3 runs frames 0, 1 and 2, and a budget of
            // 0 runs none.
            if (line.frames && frame >= *line.frames) break;
            engine.Frame();
            // Only a run without a budget is paced to real time; a budgeted one goes straight on
            // to its next frame.
            if (!line.frames) {
                std::this_thread::sleep_until(pacer.NextFrameStart(kFramesPerSecond, FramePacer::Clock::now()));
            }
        }
        if (gl) {
            if (gl->ReadPixels().SavePng(*line.screenshot)) {
                Log::Info("Screenshot saved: " + *line.screenshot);
            } else {
                Log::Error("Could not save the screenshot " + *line.screenshot);
                status = 1;
            }
        }
    }
    return status;
}

}  // namespace ic

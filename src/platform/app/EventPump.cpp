/*
 * Feeds SDL's queued events into the frame's input. PollInput opens a new input frame, offers each
 * event to devices_ and, if it is not taken there, to translator_, whose result Dispatch turns
 * into focus, pause or quit calls on the engine.
 */
#include "platform/app/EventPump.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "platform/app/ScreenshotName.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace ic {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// The devices hold on to the translator, so translator_ must stay declared before devices_.
EventPump::EventPump(Window& window, std::filesystem::path screenshotFolder)
    : window_(window),
      screenshotFolder_(std::move(screenshotFolder)),
      translator_(window.size()),
      devices_(translator_) {}

void EventPump::PollInput() {
    InputFeed::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!devices_.Handle(event)) Dispatch(translator_.Translate(event));
    }
    // The keys are read after the queue is drained, so a press that arrived this frame acts in
    // this frame.
    if (Input::GetKeyDown(KeyCode::F11)) window_.ToggleFullscreen();
    if (Input::GetKeyDown(KeyCode::F12)) window_.RequestScreenshot(screenshotFolder_ / ScreenshotName(LocalNow()));
}

void EventPump::Dispatch(AppEvent event) {
    Engine& engine = Engine::Get();
    switch (event) {
        case AppEvent::None: break;
        case AppEvent::FocusGained: engine.SendApplicationFocus(true); break;
        case AppEvent::FocusLost: engine.SendApplicationFocus(false); break;
        case AppEvent::Paused: engine.SendApplicationPause(true); break;
        case AppEvent::Resumed: engine.SendApplicationPause(false); break;
        case AppEvent::Quit: engine.RequestQuit(); break;
    }
}

}  // namespace ic

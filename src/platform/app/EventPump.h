#pragma once

#include <filesystem>

#include "platform/core/EngineSystem.h"
#include "platform/input/sdl/SdlInputDevices.h"
#include "platform/input/sdl/SdlInputTranslator.h"

namespace ic {

class Window;

// Each frame's input: drains SDL's events into the input hub, tells the
// scenes about focus and pauses, asks the engine to quit when the window
// closes, and handles the window keys (F11 full screen, F12 screenshot into
// the screenshot folder).
class EventPump : public EngineSystem {
public:
    EventPump(Window& window, std::filesystem::path screenshotFolder);

    void PollInput() override;

private:
    void Dispatch(AppEvent event);

    Window& window_;
    std::filesystem::path screenshotFolder_;
    SdlInputTranslator translator_;
    SdlInputDevices devices_;
};

}  // namespace ic

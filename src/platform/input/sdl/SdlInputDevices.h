#pragma once

#include <vector>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_sensor.h>

namespace ic {

class SdlInputTranslator;

// Opens the game controllers as they are plugged in (SDL's built-in mapping
// database names their buttons) and picks the accelerometer: the device's own
// sensor, else a controller's, else none.
class SdlInputDevices {
public:
    explicit SdlInputDevices(SdlInputTranslator& translator);
    ~SdlInputDevices();
    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    // Controllers arriving and leaving; false for any other event.
    bool Handle(const SDL_Event& event);

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void ChooseGamepadAccelerometer();

    SdlInputTranslator& translator_;
    std::vector<SDL_GameController*> controllers_;
    SDL_Sensor* sensor_ = nullptr;
};

}  // namespace ic

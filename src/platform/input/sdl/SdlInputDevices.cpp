/*
 * Opens and closes game controllers as SDL reports them and picks one accelerometer as the motion
 * source. The translator gives out pad numbers and is told which sensor to listen to, while this
 * class owns the SDL handles. A sensor of the device itself is taken at startup and wins over any
 * in a gamepad; otherwise the choice is tried again whenever a controller comes or goes.
 */
#include "platform/input/sdl/SdlInputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/sdl/SdlInputTranslator.h"

namespace ic {
namespace {

SDL_JoystickID InstanceId(SDL_GameController* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

SDL_Sensor* OpenDeviceAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // A sensor that fails to open is passed over and the search goes on to the next one.
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) return sensor;
    }
    return nullptr;
}

}  // namespace

// Controllers already plugged in arrive as SDL_CONTROLLERDEVICEADDED events
// right after this, like any later one.
SdlInputDevices::SdlInputDevices(SdlInputTranslator& translator) : translator_(translator) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Log::Warning(std::string("No gamepads or sensors: ") + SDL_GetError());
        return;
    }
    sensor_ = OpenDeviceAccelerometer();
    if (sensor_) translator_.UseDeviceAccelerometer(SDL_SensorGetInstanceID(sensor_));
}

SdlInputDevices::~SdlInputDevices() {
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
    if (sensor_) SDL_SensorClose(sensor_);
    // Comes last, since the handles above have to be closed while their subsystems still run.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

bool SdlInputDevices::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here SDL passes a device index, but on removal an instance id, so the two values are not
        // interchangeable.
        Open(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Close(event.cdevice.which);
        return true;
    }
    return false;
}

void SdlInputDevices::Open(int deviceIndex) {
    // A controller that already has a pad number is skipped, so a repeated added event does not
    // open it twice.
    if (translator_.GamepadNumber(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Cannot open a gamepad: ") + SDL_GetError());
        return;
    }
    const int pad = translator_.AttachGamepad(InstanceId(controller));
    const char* name = SDL_GameControllerName(controller);
    if (pad == 0) {
        Log::Warning(std::string("Gamepad ignored, all pads are taken: ") + (name ? name : "unnamed"));
        SDL_GameControllerClose(controller);
        return;
    }
    controllers_.push_back(controller);
    Log::Info("Gamepad " + std::to_string(pad) + ": " + (name ? name : "unnamed"));
    ChooseGamepadAccelerometer();
}

void SdlInputDevices::Close(SDL_JoystickID id) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [&](SDL_GameController* c) { return InstanceId(c) == id; });
    // Controllers turned away for lack of a free pad were never listed, so their removal ends
    // here.
    if (it == controllers_.end()) return;
    // The number is read before detaching, while the translator still knows this id.
    Log::Info("Gamepad " + std::to_string(translator_.GamepadNumber(id)) + " disconnected");
    translator_.DetachGamepad(id);
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    ChooseGamepadAccelerometer();
}

void SdlInputDevices::ChooseGamepadAccelerometer() {
    if (sensor_ || translator_.gamepadAccelerometer()) return;
    for (SDL_GameController* controller : controllers_) {
        if (!SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL)) continue;
        // A nonzero result means the sensor could not be switched on, so the next controller is
        // tried.
        if (SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) != 0) continue;
        translator_.UseGamepadAccelerometer(InstanceId(controller));
        return;
    }
}

}  // namespace ic

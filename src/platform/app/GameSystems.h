#pragma once

#include <memory>

#include "platform/audio/AudioSystem.h"

namespace ic {

class Engine;
class EngineSystem;
class RenderSystem;
class UiSystem;

struct GameSystems {
    UiSystem* ui = nullptr;
    RenderSystem* renderer = nullptr;  // none for a run that draws nothing
};

// The platform systems of a game run, in frame order: the input source, the
// UI, the services (device, consent, ads), audio, and the renderer last so it
// draws this frame's UI.
GameSystems AddGameSystems(Engine& engine, std::unique_ptr<EngineSystem> input, AudioOutput audio, bool draws);

}  // namespace ic

#pragma once

#include "platform/core/EngineSystem.h"

namespace ic {

// The input frame of a run without a window: whatever is fed to InputFeed
// between two frames is what the next frame sees, once ("down" for one frame).
// Scene tests install it to drive the game with scripted input.
class HeadlessInput : public EngineSystem {
public:
    void EndFrame() override;
};

}  // namespace ic

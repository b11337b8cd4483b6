#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Image.h"

namespace ic {

// Fills the window with the sky colour each frame: the picture the game shows
// until its renderer draws the scene.
class SkyClear : public EngineSystem {
public:
    static constexpr Rgba8 kSky{135, 184, 230, 255};

    void Render() override;
};

}  // namespace ic

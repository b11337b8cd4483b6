#pragma once

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"

namespace ic {

// The game without a window, sound or GPU, at 60 frames a second (or as fast
// as it goes with a frame budget). Returns the exit code.
int RunHeadless(const CommandLine& line, EngineOptions options);

}  // namespace ic

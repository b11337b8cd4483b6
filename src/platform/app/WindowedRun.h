#pragma once

#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"

namespace ic {

// The game in its window: input from SDL, frames paced by vertical sync or by
// Application::targetFrameRate. Returns the exit code (1 without a display).
int RunWindowed(const CommandLine& line, EngineOptions options);

}  // namespace ic

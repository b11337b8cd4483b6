#pragma once

namespace ic {

// SIGINT and SIGTERM ask the game to stop at the end of the frame.
void CatchStopSignals();
bool StopSignalled();

}  // namespace ic

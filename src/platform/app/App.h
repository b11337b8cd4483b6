#pragma once

#include <string>
#include <vector>

namespace ic {

// The game program: reads the command line, boots the engine on the player's
// data folder, loads the first scene and runs frames until asked to stop.
class App {
public:
    // Returns the process exit code: 0 after a clean run, 1 when the game
    // could not start, 2 for a bad command line.
    static int Run(const std::vector<std::string>& args);
};

}  // namespace ic

#pragma once

namespace ic {

// Facts about the machine.
class SystemInfo {
public:
    // Physical memory in MB (the game picks its quality tier from it).
    static int systemMemorySize();
};

}  // namespace ic

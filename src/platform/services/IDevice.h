#pragma once

#include <chrono>
#include <string>

#include "platform/core/EngineSystem.h"

namespace ic {

enum class InternetReachability { NotReachable, ViaCarrier, ViaLocalArea };

// Facts about the machine the game runs on.
class IDevice : public EngineSystem {
public:
    virtual InternetReachability internetReachability() const = 0;
    // A stable identifier of this install (the advertising test id is derived from it).
    virtual std::string deviceIdentifier() const = 0;
    virtual int systemMemoryMB() const = 0;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

}  // namespace ic

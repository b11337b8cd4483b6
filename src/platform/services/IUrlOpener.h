#pragma once

#include <string>

#include "platform/core/EngineSystem.h"

namespace ic {

// Opens a web address in the player's browser.
class IUrlOpener : public EngineSystem {
public:
    // False when the address was refused or no browser could be started.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace ic

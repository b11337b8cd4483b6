#pragma once

#include <string>

#include "platform/core/EngineSystem.h"

namespace ic {

// Where the game reports what players do. Logging never fails for the caller:
// a lost event is not worth interrupting play.
class IAnalytics : public EngineSystem {
public:
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, long long value) = 0;
};

}  // namespace ic

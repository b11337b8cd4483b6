/*
 * Counts logged events by exact, case-sensitive name with a linear scan of the log.
 */
#include "platform/services/ScriptedAnalytics.h"

#include <algorithm>

namespace ic {

int ScriptedAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace ic

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/IAnalytics.h"

namespace ic {

// Analytics for tests: every event stays in memory, in the order logged.
class ScriptedAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, long long> parameters;
        bool operator==(const Event&) const = default;
    };

    void LogEvent(const std::string& name) override { events_.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::string& parameter, long long value) override {
        events_.push_back({name, {{parameter, value}}});
    }

    const std::vector<Event>& events() const { return events_; }
    // How many times an event of this name was logged.
    int Count(const std::string& name) const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace ic

/*
 * Builds a JSON object for each event and appends it to a file that is opened anew every time, so
 * only the path and a warning flag last between calls.
 */
#include "platform/services/LocalAnalytics.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace ic {

namespace {

// Time is in milliseconds since the system clock's epoch. Parameters start as an empty object, so
// events without any still carry the key.
nlohmann::json EventObject(const std::string& name) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return nlohmann::json{{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                          {"name", name},
                          {"parameters", nlohmann::json::object()}};
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir) : file_(std::move(dataDir) / "analytics.jsonl") {}

void LocalAnalytics::LogEvent(const std::string& name) { Append(EventObject(name).dump()); }

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, long long value) {
    nlohmann::json event = EventObject(name);
    event["parameters"][parameter] = value;
    Append(event.dump());
}

void LocalAnalytics::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
    // Flushing brings a write error out before the check below; a failed open shows there too.
    // Later events are still attempted after the warning.
    out.flush();
    if (out || warned_) return;
    // One warning per session: a full disk would otherwise flood the log.
    warned_ = true;
    Log::Warning("Could not append analytics events to " + file_.string());
}

}  // namespace ic

#pragma once

#include <filesystem>

#include "platform/services/IAnalytics.h"

namespace ic {

// Appends each event as one JSON object on its own line to analytics.jsonl in
// the data folder, so a session can be read back with any line-based tool.
class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(std::filesystem::path dataDir);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, long long value) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace ic

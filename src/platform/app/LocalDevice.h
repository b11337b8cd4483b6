#pragma once

#include <filesystem>
#include <string>

#include "platform/services/IDevice.h"

namespace ic {

// This computer: its network state, an identifier made once for this install
// and kept in the data folder, its memory and its clock.
class LocalDevice final : public IDevice {
public:
    explicit LocalDevice(const std::filesystem::path& dataDir);

    InternetReachability internetReachability() const override { return reachability_; }
    std::string deviceIdentifier() const override { return identifier_; }
    int systemMemoryMB() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }

    // Looks at the network interfaces about once a second.
    void PollInput() override;

    // Up and running, not loopback, with an address: a way out.
    static InternetReachability ReadReachability();

private:
    std::string identifier_;
    InternetReachability reachability_;
    std::chrono::steady_clock::time_point nextCheck_;
};

}  // namespace ic

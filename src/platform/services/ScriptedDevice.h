/*
 * Holds the device facts in plain members that setters replace and getters hand back unchanged.
 * Time stands still until AdvanceClock moves it, so time-dependent code gives the same result on
 * each run.
 */
#pragma once

#include "platform/services/IDevice.h"

namespace ic {

// A device for tests: its network, memory and wall clock are whatever the test sets.
class ScriptedDevice final : public IDevice {
public:
    InternetReachability internetReachability() const override { return reachability_; }
    std::string deviceIdentifier() const override { return identifier_; }
    int systemMemoryMB() const override { return memoryMB_; }
    std::chrono::system_clock::time_point Now() const override { return now_; }

    void SetReachability(InternetReachability reachability) { reachability_ = reachability; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    void SetMemoryMB(int memoryMB) { memoryMB_ = memoryMB; }
    // Moves relative to the current value, so calls add up; a negative duration turns the clock
    // back.
    void AdvanceClock(std::chrono::system_clock::duration by) { now_ += by; }

private:
    InternetReachability reachability_ = InternetReachability::ViaLocalArea;
    std::string identifier_ = "0123456789abcdef";
    int memoryMB_ = 8192;
    // Starts 56 years of 365 days after the clock's epoch, with leap days not counted.
    std::chrono::system_clock::time_point now_{std::chrono::hours(24 * 365 * 56)};
};

}  // namespace ic

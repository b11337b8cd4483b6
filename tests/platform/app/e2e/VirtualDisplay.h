#pragma once

#include <sys/types.h>

#include <string>

namespace ic::test {

// A private X server (Xvfb, no window manager) on a free display number, with
// one screen at 24 bits (1280x720 unless asked); stopped when this goes.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 1280, int height = 720);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return !name_.empty(); }
    // ":N", what DISPLAY must say; empty when the server did not start.
    const std::string& name() const { return name_; }

    // Windows this process opens go here. No session bus either, so SDL does
    // not try to start one.
    void UseInThisProcess() const;

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace ic::test

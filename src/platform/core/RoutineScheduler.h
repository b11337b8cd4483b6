#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace ic {

class Component;

// Every running routine, in the order they started. Resumed once a frame after
// Update (and again at the end of the frame for those waiting for it).
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, RoutineHandle handle) const;

    // Routines started from now on wait, until ReleaseHeld, while a scene gets ready.
    void HoldNew() { holdFrom_ = nextId_; }
    void ReleaseHeld() { holdFrom_ = UINT64_MAX; }

    void ResumeFrame();
    void ResumeEndOfFrame();
    size_t size() const { return states_.size(); }

private:
    void Resume(RoutineState& state);
    void Halt(RoutineState& state);
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    uint64_t holdFrom_ = UINT64_MAX;
    int depth_ = 0;
};

}  // namespace ic

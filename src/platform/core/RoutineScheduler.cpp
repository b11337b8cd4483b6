/*
 * Starts coroutines, resumes the ones whose wait is over, and frees them when they end or are
 * stopped. Start runs a routine at once up to its first wait; after that the two frame passes ask
 * Ready and hand it to Resume. Stopping goes through Halt, which destroys the coroutine, while
 * Compact later drops the emptied state. depth_ counts the Starts and passes in progress, and
 * states_ may shrink only when it is 0.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ic {
namespace {

// The end-of-frame pass takes only EndOfFrame waits, and the other pass never does. Any other wait
// issued in frame 10 is ready in frame 11 at the earliest, even when its time has already passed.
bool Ready(const RoutineWait& wait, bool endOfFrame) {
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame;
    const bool laterFrame = Time::frameCount() > wait.issuedFrame;
    switch (wait.kind) {
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::Seconds: return laterFrame && Time::time() >= wait.until;
        case WaitKind::Realtime: return laterFrame && Time::realtimeSinceStartup() >= wait.until;
        case WaitKind::Until: return laterFrame && (!wait.condition || wait.condition());
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : states_) {
        if (state->root) state->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    RoutineState& started = *state;
    states_.push_back(std::move(state));
    // Copied now, since a routine that ends in its first run may be freed by Compact before the
    // return.
    RoutineHandle handle{started.id};
    ++depth_;
    Resume(started);
    --depth_;
    if (depth_ == 0) Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.stopped || state.finished) return;
    IC_ASSERT(!state.running, "a routine resumed from inside itself");
    state.wait = {};
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.stopped || state.finished) Halt(state);
}

// A routine that stops itself is still executing, so only the flag is set here, and Resume calls
// again once it has suspended.
void RoutineScheduler::Halt(RoutineState& state) {
    state.stopped = true;
    if (state.running || !state.root) return;  // freed once it yields
    state.root.destroy();
    state.root = {};
    state.leaf = {};
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    for (auto& state : states_) {
        if (state->id == handle.id && state->owner == &owner) Halt(*state);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& state : states_) {
        if (state->owner == &owner) Halt(*state);
    }
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const Component& owner, RoutineHandle handle) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return s->id == handle.id && s->owner == &owner && !s->stopped && !s->finished;
    });
}

void RoutineScheduler::ResumeFrame() {
    ++depth_;
    // Taken once: a routine started during the pass has already run to its first wait and is not
    // looked at until the next pass.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (!state.stopped && !state.finished && state.id < holdFrom_ && Ready(state.wait, false)) Resume(state);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++depth_;
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (!state.stopped && !state.finished && state.id < holdFrom_ && Ready(state.wait, true)) Resume(state);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [](const auto& s) { return (s->stopped || s->finished) && !s->root; }),
                  states_.end());
}

}  // namespace ic

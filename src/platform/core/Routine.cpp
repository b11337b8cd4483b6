/*
 * Implements the coroutine side of routines: how they suspend, nest, end and fail. Each wait type
 * stores its condition and the innermost coroutine in the shared RoutineState, which the scheduler
 * later checks and resumes directly. Nested routines share their parent's state, and control
 * passes between them by returning handles from await_suspend.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ic {
namespace {

void Suspend(Routine::Handle h, RoutineWait wait) {
    RoutineState* state = h.promise().state;
    wait.issuedFrame = Time::frameCount();
    state->wait = std::move(wait);
    state->leaf = h;
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& ending = h.promise();
    RoutineState* running = ending.state;
    if (ending.continuation && running && !running->stopped) {
        running->leaf = ending.continuation;
        return ending.continuation;
    }
    // Only the outermost routine has no continuation, so a nested one ending never marks the whole
    // routine as finished.
    if (running && !ending.continuation) running->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the current exception is how its type is recovered.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where = state && state->owner
                            ? state->owner->name() + "/" + state->owner->TypeName()
                            : std::string("a routine");
    Log::Error("Exception in routine of " + where + ": " + what);
    // The final awaiter sees this flag and does not go back to the parent, so an exception in a
    // nested routine ends the whole chain.
    if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    // The child was created suspended; returning its handle starts it at once, in this same
    // resume.
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, {WaitKind::NextFrame, 0, 0, {}}); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, {WaitKind::EndOfFrame, 0, 0, {}}); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, {WaitKind::Seconds, 0, Time::time() + static_cast<double>(seconds), {}});
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, {WaitKind::Realtime, 0, Time::realtimeSinceStartup() + static_cast<double>(seconds), {}});
}

void WaitUntil::await_suspend(Routine::Handle h) { Suspend(h, {WaitKind::Until, 0, 0, std::move(condition)}); }

}  // namespace ic

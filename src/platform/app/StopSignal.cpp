/*
 * Turns stop signals into a flag for the frame loops to poll, as a handler may do little else.
 */
#include "platform/app/StopSignal.h"

#include <csignal>

namespace ic {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int) { gStopSignal = 1; }

}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() { return gStopSignal != 0; }

}  // namespace ic

#pragma once

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace ic {

// Runs one of a component's callbacks; an exception is logged with the object
// and component it came from, and the frame goes on.
template <class F>
void Guarded(Component& c, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c.name() + "/" + c.TypeName() + "." + callback + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.name() + "/" + c.TypeName() + "." + callback);
    }
}

}  // namespace ic

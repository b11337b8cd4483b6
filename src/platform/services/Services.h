#pragma once

#include "platform/core/Engine.h"

namespace ic {

// The running engine's service of this kind; none when the game has no such
// service (the feature is then absent).
template <class T>
T* FindService() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<T>() : nullptr;
}

}  // namespace ic

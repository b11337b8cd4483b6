#include "platform/core/HubRegistry.h"

#include <vector>

namespace ic {
namespace {

// Filled by registrars in other files before main: built on first use, so it
// exists whichever file's registrar runs first.
std::vector<HubRegistry::ResetFunction>& Resets() {
    static std::vector<HubRegistry::ResetFunction> resets;
    return resets;
}

}  // namespace

void HubRegistry::Add(ResetFunction reset) { Resets().push_back(reset); }

void HubRegistry::ResetAll() {
    for (ResetFunction reset : Resets()) reset();
}

}  // namespace ic

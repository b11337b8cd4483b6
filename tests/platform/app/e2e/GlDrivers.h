#pragma once

namespace ic::test {

// Mesa unloads its driver when a window's display closes; the driver's one
// allocation it never frees then shows as a leak in a nameless module, which
// no suppression can match. Keeps every GL driver this process has loaded
// mapped until exit (the allocation stays reachable); call it while a window
// is open.
void KeepGlDriversLoaded();

}  // namespace ic::test

/*
 * Finds the loaded modules whose names end in _dri.so and pins them in memory.
 */
#include "GlDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace ic::test {

void KeepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name;
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->push_back(name);
            // Zero continues the walk; another value would end it.
            return 0;
        },
        &drivers);
    // The handles are never closed: that is the point.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace ic::test

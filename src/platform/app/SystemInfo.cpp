/*
 * Multiplies physical pages by page size, giving whole megabytes, or 0 when the system reports
 * neither figure usable.
 */
#include "platform/app/SystemInfo.h"

#include <unistd.h>

namespace ic {

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace ic

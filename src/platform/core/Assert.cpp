/*
 * Logs one line with the place, condition and message of a failed assertion, then aborts the
 * process.
 */
#include "platform/core/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace ic::assert_detail {

void Fail(const char* file, int line, const char* condition, std::string_view message) {
    Log::Error(std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + condition + ": " +
               std::string(message));
    std::abort();
}

}  // namespace ic::assert_detail

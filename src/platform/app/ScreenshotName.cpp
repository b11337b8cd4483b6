/*
 * Builds a file name from a time to the second, so two calls within one second give the same name.
 */
#include "platform/app/ScreenshotName.h"

#include <array>

namespace ic {

std::string ScreenshotName(const std::tm& localTime) {
    std::array<char, 32> stamp{};
    const size_t length = std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &localTime);
    return "Screenshot-" + std::string(stamp.data(), length) + ".png";
}

}  // namespace ic

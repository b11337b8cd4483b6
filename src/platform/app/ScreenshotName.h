#pragma once

#include <ctime>
#include <string>

namespace ic {

// "Screenshot-YYYYMMDD-HHMMSS.png" for a local time.
std::string ScreenshotName(const std::tm& localTime);

}  // namespace ic

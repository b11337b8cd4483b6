/*
 * Hashes the platform's device identifier into an ad test identifier and logs it at start in
 * builds without NDEBUG.
 */
#include "services/ads/TestAds.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Md5.h"
#include "platform/services/IDevice.h"

namespace ic {

IC_REGISTER_COMPONENT(TestAds);

std::string TestAds::GetDeviceID() {
    const IDevice* device = FindSystem<IDevice>();
    std::string id = Md5::HexUpper(device ? device->deviceIdentifier() : std::string());
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Keeps the promised length by padding on the left; a full 32-digit hash passes unchanged.
    if (id.size() < 32) id.insert(0, 32 - id.size(), '0');
    return id;
}

void TestAds::Start() {
    // A device identifier is personal data: only developer builds print it.
#ifndef NDEBUG
    Log::Info(GetDeviceID());
#endif
}

}  // namespace ic

#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ic {

// Logs this device's advertising test identifier for developers.
class TestAds : public Component {
    IC_COMPONENT(TestAds)
public:
    void Start() override;
    // 32 lower-case hexadecimal digits: the MD5 of the device identifier.
    static std::string GetDeviceID();
};

}  // namespace ic

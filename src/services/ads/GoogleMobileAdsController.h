#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace ic {

// Initialises the ads service once per run.
class GoogleMobileAdsController : public Component {
    IC_COMPONENT(GoogleMobileAdsController)
public:
    void Awake() override;
    void OpenAdInspector();

    // Initialises the service unless it already is; `ready` runs once it is
    // (at once when it already was). Nothing runs without an ads service.
    static void Initialize(std::function<void()> ready);
    static bool isInitialized();
};

}  // namespace ic

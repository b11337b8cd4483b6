/*
 * Starts the ads service and reports the outcome, for this component's own Awake and for others
 * such as AppOpen that pass a callback. Whether it is already running is asked of the service
 * itself, so no state is kept here and the order in which components start does not matter.
 */
#include "services/ads/GoogleMobileAdsController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAds.h"
#include "services/ads/AdsSettings.h"

namespace ic {

IC_REGISTER_COMPONENT(GoogleMobileAdsController);

bool GoogleMobileAdsController::isInitialized() {
    const IAds* ads = FindSystem<IAds>();
    return ads && ads->initialized();
}

void GoogleMobileAdsController::Initialize(std::function<void()> ready) {
    IAds* ads = FindSystem<IAds>();
    if (!ads) return;
    if (ads->initialized()) {
        if (ready) ready();
        return;
    }
    // The simulator entry is always present; the ids from the settings are added to it.
    std::vector<std::string> testDevices = {"SIMULATOR"};
    for (const std::string& id : AdsSettings::Get().testDeviceIds) testDevices.push_back(id);
    // Set before Initialize, so the list is in place when the service starts.
    ads->SetTestDeviceIds(std::move(testDevices));
    Log::Info("Google Mobile Ads Initializing.");
    ads->Initialize([ready = std::move(ready)](std::optional<std::vector<IAds::Adapter>> status) {
        if (!status) {
            Log::Error("Google Mobile Ads initialization failed.");
            // On failure `ready` is not called, so a caller such as AppOpen does not get its first
            // load from here.
            return;
        }
        for (const IAds::Adapter& adapter : *status) {
            Log::Info("Adapter " + adapter.name + " is " + adapter.state);
        }
        Log::Info("Google Mobile Ads initialization complete.");
        if (ready) ready();
    });
}

void GoogleMobileAdsController::Awake() {
    if (!isInitialized()) Initialize(nullptr);
}

void GoogleMobileAdsController::OpenAdInspector() {
    IAds* ads = FindSystem<IAds>();
    if (!ads) return;
    Log::Info("Opening ad Inspector.");
    ads->OpenAdInspector([](std::optional<std::string> error) {
        if (error) {
            Log::Info("Ad Inspector failed to open with error: " + *error);
        } else {
            Log::Info("Ad Inspector opened successfully.");
        }
    });
}

}  // namespace ic

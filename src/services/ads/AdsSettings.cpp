/*
 * Names the ads' settings for the field visitor, parses them from text, and serves them through
 * one shared asset.
 */
#include "services/ads/AdsSettings.h"

#include "platform/core/ConfigAsset.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

void AdsSettings::Fields(FieldVisitor& f) {
    f("AppOpen", AppOpen);
    f("Interstitial", Interstitial);
    f("Rewarded", Rewarded);
    f("testDeviceIds", testDeviceIds);
    f("promoPictureURL", promoPictureURL);
}

std::optional<AdsSettings> AdsSettings::Parse(const std::string& text, std::string* error) {
    return ParseConfigFields<AdsSettings>(text, "AdsSettings", error);
}

const AdsSettings& AdsSettings::Get() {
    // Constructed on the first call and shared by every later one, so callers need no set-up
    // order.
    static ConfigAsset<AdsSettings> asset("AdsSettings");
    return asset.Get();
}

}  // namespace ic

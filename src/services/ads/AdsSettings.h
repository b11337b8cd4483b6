#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ic {

class FieldVisitor;

// The ads' own settings (resource "AdsSettings", written by the build from
// content/): the advertisement unit identifiers, the devices that always get test
// advertisements, and where the billboard's promotional picture comes from.
struct AdsSettings {
    std::string AppOpen;
    std::string Interstitial;
    std::string Rewarded;
    std::vector<std::string> testDeviceIds;
    std::string promoPictureURL;

    // The asset of the current resource store; defaults (and an error) when it is missing or malformed.
    static const AdsSettings& Get();
    void Fields(FieldVisitor& f);
    // Parses the asset's JSON; none, with the reason, when it is malformed.
    static std::optional<AdsSettings> Parse(const std::string& json, std::string* error = nullptr);
};

}  // namespace ic

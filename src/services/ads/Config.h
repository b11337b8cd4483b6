#pragma once

#include <string>

#include "services/ads/AdsSettings.h"

namespace ic {

// The advertisement unit identifiers, from the ads' settings.
struct Config {
    static const std::string& AppOpen() { return AdsSettings::Get().AppOpen; }
    static const std::string& Interstitial() { return AdsSettings::Get().Interstitial; }
    static const std::string& Rewarded() { return AdsSettings::Get().Rewarded; }
};

}  // namespace ic

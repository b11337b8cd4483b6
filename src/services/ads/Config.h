#pragma once

#include <string>

#include "core/GameConfig.h"

namespace ic {

// The advertisement unit identifiers, from the configuration asset.
struct Config {
    static const std::string& AppOpen() { return GameConfig::Get().AppOpen; }
    static const std::string& Interstitial() { return GameConfig::Get().Interstitial; }
    static const std::string& Rewarded() { return GameConfig::Get().Rewarded; }
};

}  // namespace ic

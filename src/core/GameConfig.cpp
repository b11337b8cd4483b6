/*
 * Reads the game's configuration asset into named fields, checks it and gives the rest of the
 * program one shared copy. It also opens the configured links through whichever URL opener the
 * engine has.
 */
#include "core/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/core/ConfigAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/services/IUrlOpener.h"
#include "vehicle/PlayerVehicles.h"

namespace ic {

void GameConfig::Fields(FieldVisitor& f) {
    f("GameName", GameName);
    f("PackageName", PackageName);
    f("CompanyName", CompanyName);
    f("VersionName", VersionName);
    f("VersionCode", VersionCode);
    f("MoreGamesURL", MoreGamesURL);
    f("YoutubeURL", YoutubeURL);
    f("CurrentMode", CurrentMode);
    f("AppID", AppID);
    f("AppOpen", AppOpen);
    f("Interstitial", Interstitial);
    f("Rewarded", Rewarded);
    f("walletSaltSuffix", walletSaltSuffix);
}

// The length check rejects a wrong suffix while parsing; the wallet tests the length again because
// a missing asset yields defaults, where the suffix is empty.
std::optional<GameConfig> GameConfig::Parse(const std::string& text, std::string* error) {
    return ParseConfigFields<GameConfig>(text, "GameConfig", error, [](const GameConfig& config) {
        if (config.walletSaltSuffix.size() != kWalletSaltSuffixLength) {
            throw std::invalid_argument("walletSaltSuffix must have " + std::to_string(kWalletSaltSuffixLength) +
                                        " characters");
        }
    });
}

// The asset holder is created on the first call and shared by later ones, while the lookup itself
// is repeated on each call.
const GameConfig& GameConfig::Get() {
    static ConfigAsset<GameConfig> asset("GameConfig");
    return asset.Get();
}

std::vector<std::string> GameConfig::playerPrefabs() { return PlayerVehicles::Get().TemplatePaths(); }

void GameConfig::OpenMoreGames() const { OpenURL(MoreGamesURL); }

void GameConfig::OpenYouTube() const { OpenURL(YoutubeURL); }

void GameConfig::OpenURL(const std::string& url) const {
    // An empty string also passes this test, so unset links end here. The parameter is unsigned
    // char because isspace is undefined for negative values.
    if (std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c); })) {
        Log::Warning("URL belum diisi di GameConfig.");
        return;
    }
    // Without a URL opener in the engine the request is dropped silently.
    if (IUrlOpener* opener = FindSystem<IUrlOpener>()) opener->Open(url);
}

}  // namespace ic

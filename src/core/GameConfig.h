#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldEnum.h"

namespace ic {

class FieldVisitor;

// The game's identity, links and advertising identifiers: a configuration
// asset (resource "GameConfig") that the build writes from content/.
class GameConfig {
public:
    enum class AdMode { NoAds = 0, Demo = 1, Live = 2 };

    std::string GameName;
    std::string PackageName;
    std::string CompanyName;
    std::string VersionName = "1.0";
    int VersionCode = 1;
    std::string MoreGamesURL;
    std::string YoutubeURL;
    AdMode CurrentMode = AdMode::Demo;
    std::string AppID;
    std::string AppOpen;
    std::string Interstitial;
    std::string Rewarded;

    // Chosen once: a different value invalidates every saved digest.
    static constexpr size_t kWalletSaltSuffixLength = 14;
    std::string walletSaltSuffix;

    // The asset of the current resource store; defaults (and an error) when it is missing or malformed.
    static const GameConfig& Get();
    void Fields(FieldVisitor& f);
    // Parses the asset's JSON; none, with the reason, when it is malformed.
    static std::optional<GameConfig> Parse(const std::string& json, std::string* error = nullptr);

    // The playable vehicles' template paths, from the game's one vehicle list.
    static std::vector<std::string> playerPrefabs();

    void OpenMoreGames() const;
    void OpenYouTube() const;
    void OpenURL(const std::string& url) const;
};

template <>
struct FieldEnum<GameConfig::AdMode> : FieldEnumRange<GameConfig::AdMode::NoAds, GameConfig::AdMode::Live> {};

}  // namespace ic

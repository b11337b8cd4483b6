#include "core/GameConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/Services.h"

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
    f("playerPrefabs", playerPrefabs);
    f("walletSaltSuffix", walletSaltSuffix);
    f("adTestDeviceIds", adTestDeviceIds);
    f("promoPictureURL", promoPictureURL);
}

std::optional<GameConfig> GameConfig::Parse(const std::string& text, std::string* error) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        GameConfig config;
        FieldReader reader(json, "GameConfig", nullptr);
        config.Fields(reader);
        reader.Finish();
        if (config.walletSaltSuffix.size() != 14) throw std::invalid_argument("walletSaltSuffix must have 14 characters");
        return config;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

const GameConfig& GameConfig::Get() {
    // Read once per resource store: tests switch stores between games.
    static std::filesystem::path loadedFrom;
    static GameConfig config;
    if (loadedFrom != Resources::Root() || loadedFrom.empty()) {
        loadedFrom = Resources::Root();
        config = GameConfig();
        std::string error = "missing";
        std::optional<std::string> text = Resources::LoadText("GameConfig");
        std::optional<GameConfig> parsed = text ? Parse(*text, &error) : std::nullopt;
        if (parsed) {
            config = *parsed;
        } else {
            Log::Error("GameConfig: " + error);
        }
    }
    return config;
}

void GameConfig::OpenMoreGames() const { OpenURL(MoreGamesURL); }

void GameConfig::OpenYouTube() const { OpenURL(YoutubeURL); }

void GameConfig::OpenURL(const std::string& url) const {
    if (std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c); })) {
        Log::Warning("URL belum diisi di GameConfig.");
        return;
    }
    if (IUrlOpener* opener = FindService<IUrlOpener>()) opener->Open(url);
}

}  // namespace ic

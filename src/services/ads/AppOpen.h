#pragma once

#include <chrono>
#include <memory>

#include "platform/core/Component.h"
#include "services/ads/AdConsent.h"

namespace ic {

class LoadedAd;

// Keeps an app-open ad loaded and shows it when the game comes back to the foreground.
class AppOpen : public Component {
    IC_COMPONENT(AppOpen)
public:
    static constexpr std::chrono::hours TIMEOUT{4};

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void ShowAd();
    // Waits for the player's consent when it is not given yet.
    void LoadAd();
    bool hasAd() const { return _appOpenAd != nullptr; }

private:
    void DestroyAd();
    void RegisterEventHandlers(LoadedAd& ad);
    void LogResponseInfo(const LoadedAd& ad) const;

    std::chrono::system_clock::time_point _expireTime{};
    std::shared_ptr<LoadedAd> _appOpenAd;
    bool subscribed_ = false;
    bool loading_ = false;
    ConsentGate consent_;
};

}  // namespace ic

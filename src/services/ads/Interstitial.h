#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "services/ads/AdConsent.h"

namespace ic {

class LoadedAd;

// Keeps a full-screen interstitial loaded and shows it with a completion callback.
class Interstitial : public Component {
    IC_COMPONENT(Interstitial)
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The callback runs exactly once: when the ad closes, when it fails to
    // open, or at once when no ad is ready.
    void ShowAd(std::function<void()> onClosedCallback);
    // Waits for the player's consent when it is not given yet.
    void LoadAd();
    bool hasAd() const { return _interstitialAd != nullptr; }

private:
    void DestroyAd();
    void RegisterEventHandlers(LoadedAd& ad);
    void RunOnAdClosed();

    std::shared_ptr<LoadedAd> _interstitialAd;
    // Callbacks of every ShowAd still waiting for the ad on screen.
    std::vector<std::function<void()>> OnAdClosed;
    bool showing_ = false;
    bool loading_ = false;
    ConsentGate consent_;
};

}  // namespace ic

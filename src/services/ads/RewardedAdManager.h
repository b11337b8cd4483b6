#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/services/IDevice.h"
#include "services/ads/AdConsent.h"

namespace ic {

class LoadedAd;

// Keeps a rewarded ad loaded and runs the caller's action once the player has earned the reward.
class RewardedAdManager : public Component, public Singleton<RewardedAdManager> {
    IC_COMPONENT(RewardedAdManager)
public:
    Ref<SceneObject> ModalAdsNotReady;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    // onRewarded runs at most once, only after the reward was earned. With no
    // ad ready the notice shows, onRewarded never runs and the answer is false.
    bool ShowAd(std::function<void()> onRewarded);
    bool isReady() const { return _rewardedAd != nullptr; }

    static constexpr float kRetrySeconds = 15.0f;
    static constexpr float kReconnectSeconds = 5.0f;

private:
    void LoadRewardedAd();
    // False while the player's answer is missing or a no; a no is logged once.
    bool ConsentAllowsAds();
    Routine DelayedLoad();
    Routine RetryLoad();
    void RegisterEventHandlers(LoadedAd& ad);
    void ForgetAd();

    std::shared_ptr<LoadedAd> _rewardedAd;
    std::function<void()> _onRewarded;
    InternetReachability lastReachability = InternetReachability::NotReachable;
    bool isLoading = false;
    // The consent answer the last load attempt found.
    AdConsent consentSeen_ = AdConsent::Allowed;
    RoutineHandle delayedLoad_;
};

}  // namespace ic

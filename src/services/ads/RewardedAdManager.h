#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/services/IDevice.h"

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
    // ad ready the notice shows and onRewarded never runs.
    void ShowAd(std::function<void()> onRewarded);
    bool isReady() const { return _rewardedAd != nullptr; }

    static constexpr float kRetrySeconds = 15.0f;
    static constexpr float kReconnectSeconds = 5.0f;

private:
    void LoadRewardedAd();
    Routine DelayedLoad();
    Routine RetryLoad();
    void RegisterEventHandlers(LoadedAd& ad);
    void ForgetAd();

    std::shared_ptr<LoadedAd> _rewardedAd;
    std::function<void()> _onRewarded;
    InternetReachability lastReachability = InternetReachability::NotReachable;
    bool isLoading = false;
    RoutineHandle delayedLoad_;
};

}  // namespace ic

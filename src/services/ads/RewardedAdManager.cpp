/*
 * Loads a rewarded ad ahead of time, shows it on request and loads the next one when it closes or
 * fails. Startup, timers, focus changes, new consent and a refused ShowAd all lead to
 * LoadRewardedAd, which gives up while a load is running, consent is lacking or the network is
 * out. ShowAd parks the caller's action in _onRewarded; the reward event runs it and ForgetAd
 * drops it. The callbacks hold a Ref and test it, because they can arrive after the manager is
 * gone.
 */
#include "services/ads/RewardedAdManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/services/IAds.h"
#include "services/ads/Config.h"

namespace ic {
namespace {

InternetReachability Reachability() {
    const IDevice* device = FindSystem<IDevice>();
    // Without a device service the network counts as present, so loading is still attempted.
    return device ? device->internetReachability() : InternetReachability::ViaLocalArea;
}

bool InternetReachable() { return Reachability() != InternetReachability::NotReachable; }

}  // namespace

IC_REGISTER_COMPONENT(RewardedAdManager);

void RewardedAdManager::Fields(FieldVisitor& f) { f("ModalAdsNotReady", ModalAdsNotReady); }

void RewardedAdManager::Awake() {
    if (!ClaimInstance()) {
        Destroy(&sceneObject());
        return;
    }
    // Every scene calls on it for its rewards: the drive's double claim as much as the menu's offers.
    DontDestroyOnLoad(sceneObject());
    // The field starts as NotReachable; without this line the first Update online could take
    // startup for a reconnect and schedule a second load.
    lastReachability = Reachability();
    LoadRewardedAd();
}

void RewardedAdManager::OnDestroy() { ForgetAd(); }

void RewardedAdManager::LoadRewardedAd() {
    IAds* ads = FindSystem<IAds>();
    // The network is tested last, so a new consent answer is recorded even while offline.
    if (!ads || isLoading || !ConsentAllowsAds() || !InternetReachable()) return;
    // Set before Load, so a callback that runs inside the call can still clear it.
    isLoading = true;
    Ref<RewardedAdManager> self(this);
    ads->Load(AdFormat::Rewarded, Config::Rewarded(),
              [self](std::shared_ptr<LoadedAd> ad, std::optional<std::string> error) {
                  if (!self) {
                      // Nobody is left to own an ad that arrives this late, so it is released
                      // here.
                      if (ad) ad->Destroy();
                      return;
                  }
                  self->isLoading = false;
                  if (error || !ad) {
                      Log::Warning("Ad Load Failed: " + error.value_or("no ad"));
                      self->StartRoutine(self->RetryLoad());
                      return;
                  }
                  Log::Info("Rewarded Ad Loaded.");
                  self->_rewardedAd = ad;
                  self->RegisterEventHandlers(*ad);
              });
}

bool RewardedAdManager::ConsentAllowsAds() {
    const AdConsent consent = CurrentAdConsent();
    if (consent == AdConsent::Refused && consentSeen_ != AdConsent::Refused) {
        Log::Info("Rewarded ads are off: the player did not consent to ads.");
    }
    consentSeen_ = consent;
    return consent == AdConsent::Allowed;
}

Routine RewardedAdManager::RetryLoad() {
    co_await WaitSeconds(kRetrySeconds);
    LoadRewardedAd();
}

Routine RewardedAdManager::DelayedLoad() {
    co_await WaitSeconds(kReconnectSeconds);
    LoadRewardedAd();
}

void RewardedAdManager::RegisterEventHandlers(LoadedAd& ad) {
    Ref<RewardedAdManager> self(this);
    ad.events.rewardEarned = [self] {
        if (!self || !self->_onRewarded) return;
        // The action is moved out and the member cleared before the call: a second reward event
        // finds nothing, and an action that stores a new one through ShowAd does not have it wiped
        // afterwards.
        std::function<void()> action = std::move(self->_onRewarded);
        self->_onRewarded = nullptr;
        action();
    };
    ad.events.closed = [self] {
        Log::Info("Ad Closed.");
        if (!self) return;
        self->ForgetAd();
        self->LoadRewardedAd();
    };
    ad.events.failedToOpen = [self](const std::string& error) {
        Log::Warning("Ad Failed to Show: " + error);
        if (!self) return;
        self->ForgetAd();
        self->LoadRewardedAd();
    };
}

void RewardedAdManager::ForgetAd() {
    // An action whose ad is gone can never be earned.
    _onRewarded = nullptr;
    if (!_rewardedAd) return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void RewardedAdManager::Update() {
    // A new answer is taken up at once: a yes loads, a no is said once.
    if (consentSeen_ != AdConsent::Allowed && CurrentAdConsent() != consentSeen_) LoadRewardedAd();
    const InternetReachability now = Reachability();
    if (now == lastReachability) return;
    lastReachability = now;
    // A change between two reachable states counts too, not only a return from NotReachable.
    if (now != InternetReachability::NotReachable && !_rewardedAd) {
        Log::Info("Koneksi kembali! Mencoba reload iklan...");
        // Restarting the wait means a flickering connection leaves one pending load, five seconds
        // after the last change.
        StopRoutine(delayedLoad_);
        delayedLoad_ = StartRoutine(DelayedLoad());
    }
}

void RewardedAdManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && InternetReachable() && !_rewardedAd && !isLoading) LoadRewardedAd();
}

bool RewardedAdManager::ShowAd(std::function<void()> onRewarded) {
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        _onRewarded = std::move(onRewarded);
        _rewardedAd->Show();
        return true;
    }
    Log::Info("Iklan belum siap.");
    if (ModalAdsNotReady) ModalAdsNotReady->SetActive(true);
    LoadRewardedAd();
    return false;
}

}  // namespace ic

#include "services/ads/Interstitial.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAds.h"
#include "services/ads/AdConsent.h"
#include "services/ads/Config.h"

namespace ic {

IC_REGISTER_COMPONENT(Interstitial);

void Interstitial::Start() { LoadAd(); }

void Interstitial::Update() {
    if (consent_.Released()) LoadAd();
}

void Interstitial::OnDestroy() {
    DestroyAd();
    // Whoever waits (a scene load) must not wait for an ad that can no longer close.
    RunOnAdClosed();
}

void Interstitial::DestroyAd() {
    if (!_interstitialAd) return;
    Log::Info("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void Interstitial::LoadAd() {
    IAds* ads = FindSystem<IAds>();
    if (!ads || loading_) return;
    // Nothing is asked for before the player has answered; the answer brings the first load.
    if (!consent_.Pass()) return;
    DestroyAd();
    loading_ = true;
    Ref<Interstitial> self(this);
    ads->Load(AdFormat::Interstitial, Config::Interstitial(),
              [self](std::shared_ptr<LoadedAd> ad, std::optional<std::string> error) {
                  if (!self) {
                      if (ad) ad->Destroy();
                      return;
                  }
                  self->loading_ = false;
                  if (error) {
                      Log::Error("Interstitial ad failed to load an ad with error : " + *error);
                      return;
                  }
                  if (!ad) {
                      Log::Error("Interstitial load event fired with null ad and null error.");
                      return;
                  }
                  self->_interstitialAd = ad;
                  self->RegisterEventHandlers(*ad);
              });
}

void Interstitial::RegisterEventHandlers(LoadedAd& ad) {
    Ref<Interstitial> self(this);
    ad.events.closed = [self] {
        Log::Info("Interstitial ad full screen content closed.");
        if (!self) return;
        self->RunOnAdClosed();
        self->LoadAd();
    };
    ad.events.failedToOpen = [self](const std::string&) {
        Log::Error("Interstitial ad failed to open");
        if (!self) return;
        self->RunOnAdClosed();
        // A shown ad is used up, opened or not.
        self->LoadAd();
    };
}

void Interstitial::ShowAd(std::function<void()> onClosedCallback) {
    if (onClosedCallback) OnAdClosed.push_back(std::move(onClosedCallback));
    // A second request while the ad is on screen waits for that ad to close.
    if (showing_) return;
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        Log::Info("Showing interstitial ad.");
        showing_ = true;
        _interstitialAd->Show();
        return;
    }
    // Without the player's yes no ad was ever asked for: that is no fault.
    if (CurrentAdConsent() == AdConsent::Allowed) Log::Error("Interstitial ad is not ready yet.");
    RunOnAdClosed();
    // A held ad that cannot show is spent, and a failed load is tried again: the next use finds one.
    LoadAd();
}

void Interstitial::RunOnAdClosed() {
    // Cleared before running: a callback may show the next ad.
    showing_ = false;
    // Moved to a local list: a callback that calls ShowAd adds to the member, not to the vector
    // being walked, and its own callback waits for the next close.
    std::vector<std::function<void()>> callbacks = std::move(OnAdClosed);
    OnAdClosed.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace ic

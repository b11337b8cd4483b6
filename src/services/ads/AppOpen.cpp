/*
 * Keeps one app-open ad ready and shows it on each return to the foreground. Start waits for the
 * ads service, then LoadAd requests an ad if consent allows; otherwise Update retries once the
 * gate is released. A loaded ad gets an expiry time and event handlers, and its closing or failure
 * to open starts the next load. Callbacks hold a Ref to the component and test it first, since
 * they may run after it is gone.
 */
#include "services/ads/AppOpen.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAds.h"
#include "platform/services/IDevice.h"
#include "services/ads/AdConsent.h"
#include "services/ads/Config.h"
#include "services/ads/GoogleMobileAdsController.h"

namespace ic {
namespace {

// Expiry is both stamped and tested with this clock; mixing in another would make the comparison
// meaningless.
std::chrono::system_clock::time_point Now() {
    const IDevice* device = FindSystem<IDevice>();
    return device ? device->Now() : std::chrono::system_clock::now();
}

}  // namespace

IC_REGISTER_COMPONENT(AppOpen);

void AppOpen::Start() {
    // The engine tells every component about foreground changes; listening starts here.
    subscribed_ = true;
    Ref<AppOpen> self(this);
    GoogleMobileAdsController::Initialize([self] {
        if (self) self->LoadAd();
    });
}

void AppOpen::Update() {
    // Released is true only while a load is held, and LoadAd's Pass clears that, so consent
    // triggers one load rather than one per frame.
    if (consent_.Released()) LoadAd();
}

void AppOpen::OnDestroy() {
    // From here on a foreground change does nothing, so no new ad is requested during teardown.
    subscribed_ = false;
    DestroyAd();
}

void AppOpen::DestroyAd() {
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AppOpen::LoadAd() {
    IAds* ads = FindSystem<IAds>();
    // One request at a time: a second call during a load is dropped, as the pending result will
    // serve it.
    if (!ads || loading_) return;
    // Nothing is asked for before the player has answered; the answer brings the first load.
    if (!consent_.Pass()) return;
    // Runs only after the consent gate, so a held request leaves the current ad in place. Past
    // this point the old ad is gone even if the new load fails.
    DestroyAd();
    loading_ = true;
    Log::Info("Loading app open ad.");
    Ref<AppOpen> self(this);
    ads->Load(AdFormat::AppOpen, Config::AppOpen(),
              [self](std::shared_ptr<LoadedAd> ad, std::optional<std::string> error) {
                  if (!self) {
                      // The component has gone, so nobody else will take this ad over; it is
                      // destroyed here.
                      if (ad) ad->Destroy();
                      return;
                  }
                  // Cleared before the error checks, so that a failed load does not block later
                  // ones.
                  self->loading_ = false;
                  if (error) {
                      Log::Error("App open ad failed to load an ad with error : " + *error);
                      return;
                  }
                  if (!ad) {
                      Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
                      return;
                  }
                  self->LogResponseInfo(*ad);
                  self->_appOpenAd = ad;
                  // An ad loaded at 10:00 can be shown until just before 14:00; ShowAd compares
                  // strictly.
                  self->_expireTime = Now() + TIMEOUT;
                  self->RegisterEventHandlers(*ad);
              });
}

void AppOpen::LogResponseInfo(const LoadedAd& ad) const {
    Log::Info("App open ad loaded with response : " + ad.ResponseInfo());
}

void AppOpen::RegisterEventHandlers(LoadedAd& ad) {
    Ref<AppOpen> self(this);
    ad.events.paid = [](long long value, const std::string& currency) {
        Log::Info("App open ad paid " + std::to_string(value) + " " + currency + ".");
    };
    ad.events.impression = [] { Log::Info("App open ad recorded an impression."); };
    ad.events.clicked = [] { Log::Info("App open ad was clicked."); };
    ad.events.opened = [] { Log::Info("App open ad full screen content opened."); };
    ad.events.closed = [self] {
        Log::Info("App open ad full screen content closed.");
        if (self) self->LoadAd();
    };
    ad.events.failedToOpen = [self](const std::string& error) {
        Log::Error("App open ad failed to open full screen content with error : " + error);
        // A shown ad is used up, opened or not.
        if (self) self->LoadAd();
    };
}

void AppOpen::ShowAd() {
    // The ad must exist, be showable and be unexpired; failing any of these leads to a fresh load
    // below, and nothing is shown this time.
    if (_appOpenAd && _appOpenAd->CanShowAd() && Now() < _expireTime) {
        Log::Info("Showing app open ad.");
        _appOpenAd->Show();
        return;
    }
    // Without the player's yes no ad was ever asked for: that is no fault.
    if (CurrentAdConsent() == AdConsent::Allowed) Log::Error("App open ad is not ready yet.");
    // An expired or spent ad is replaced, and a failed load tried again: the next return finds one.
    LoadAd();
}

void AppOpen::OnApplicationPause(bool paused) {
    if (!subscribed_) return;
    Log::Info(std::string("App State changed to : ") + (paused ? "Background" : "Foreground"));
    if (!paused) ShowAd();
}

}  // namespace ic

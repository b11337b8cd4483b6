/*
 * Runs the consent dialogue as a chain of callbacks: update the consent information, load a form
 * if one is available, show it if an answer is required, then load again. An error at any step is
 * logged and ends the chain. The answer is not passed on to the ad components; they read it from
 * the consent service through CurrentAdConsent.
 */
#include "services/ads/GoogleUMP.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/ads/AdsSettings.h"

namespace ic {

IC_REGISTER_COMPONENT(GoogleUMP);

void GoogleUMP::Start() {
    IConsent* consent = FindSystem<IConsent>();
    if (!consent) return;
    IConsent::Request request;
    request.debugInsideEea = true;
    request.testDeviceHashedIds = AdsSettings::Get().testDeviceIds;
    request.underAgeOfConsent = false;
    Ref<GoogleUMP> self(this);
    consent->RequestInfoUpdate(request, [self](std::optional<std::string> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void GoogleUMP::OnConsentInfoUpdated(std::optional<std::string> error) {
    if (error) {
        Log::Error(*error);
        return;
    }
    IConsent* consent = FindSystem<IConsent>();
    if (consent && consent->IsConsentFormAvailable()) LoadConsentForm();
}

void GoogleUMP::LoadConsentForm() {
    IConsent* consent = FindSystem<IConsent>();
    if (!consent) return;
    Ref<GoogleUMP> self(this);
    consent->LoadForm([self](std::shared_ptr<IConsent::Form> form, std::optional<std::string> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GoogleUMP::OnLoadConsentForm(std::shared_ptr<IConsent::Form> form, std::optional<std::string> error) {
    if (error) {
        Log::Error(*error);
        return;
    }
    // Held in a member so that the form outlives this callback while it is on screen.
    _consentForm = std::move(form);
    IConsent* consent = FindSystem<IConsent>();
    // The form is shown only while an answer is still required; otherwise it is just kept loaded.
    if (_consentForm && consent && consent->status() == ConsentStatus::Required) {
        Ref<GoogleUMP> self(this);
        _consentForm->Show([self](std::optional<std::string> showError) {
            if (self) self->OnShowForm(std::move(showError));
        });
    }
}

void GoogleUMP::OnShowForm(std::optional<std::string> error) {
    if (error) {
        Log::Error(*error);
        return;
    }
    // Loads a form again after the last one was shown. The status test in OnLoadConsentForm ends
    // the round once an answer is no longer required, and shows the form again if it still is.
    LoadConsentForm();
}

}  // namespace ic

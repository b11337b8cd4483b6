#pragma once

#include "platform/services/IConsent.h"
#include "platform/services/MainThreadQueue.h"

namespace ic {

// A consent service for tests: the status before asking, whether a form
// exists, and what the player answers when it is shown.
class ScriptedConsent final : public IConsent {
public:
    void Script(ConsentStatus status, bool formAvailable, bool playerAgrees) {
        status_ = status;
        formAvailable_ = formAvailable;
        playerAgrees_ = playerAgrees;
    }
    void SetUpdateError(std::optional<std::string> error) { updateError_ = std::move(error); }
    int formsShown() const { return formsShown_; }
    int formsLoaded() const { return formsLoaded_; }
    const Request& lastRequest() const { return lastRequest_; }

    void RequestInfoUpdate(const Request& request, ErrorCallback done) override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    ConsentStatus status() const override { return status_; }
    void LoadForm(FormCallback done) override;
    // An answered form settles the question either way; only a yes allows ads.
    bool CanRequestAds() const override {
        return status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && agreed_);
    }

    void PollInput() override { pending_.RunDue(); }

private:
    class ScriptedForm;
    ConsentStatus status_ = ConsentStatus::NotRequired;
    bool formAvailable_ = false;
    bool playerAgrees_ = true;
    bool agreed_ = false;
    std::optional<std::string> updateError_;
    Request lastRequest_;
    int formsShown_ = 0;
    int formsLoaded_ = 0;
    MainThreadQueue pending_;
};

}  // namespace ic

/*
 * Plays the consent flow by posting each answer to pending_, which PollInput drains. The counters
 * and lastRequest_ change during the call itself, while the status changes only when a shown
 * form's answer is delivered.
 */
#include "platform/services/ScriptedConsent.h"

namespace ic {

class ScriptedConsent::ScriptedForm final : public IConsent::Form {
public:
    explicit ScriptedForm(ScriptedConsent& owner) : owner_(owner) {}
    void Show(std::function<void(std::optional<std::string> error)> dismissed) override {
        ++owner_.formsShown_;
        // Captures the service rather than the form, so the form can be released before its answer
        // is delivered.
        ScriptedConsent& owner = owner_;
        owner.pending_.Post([&owner, dismissed = std::move(dismissed)] {
            owner.status_ = ConsentStatus::Obtained;
            owner.agreed_ = owner.playerAgrees_;
            dismissed(std::nullopt);
        });
    }

private:
    ScriptedConsent& owner_;
};

void ScriptedConsent::RequestInfoUpdate(const Request& request, ErrorCallback done) {
    lastRequest_ = request;
    pending_.Post([this, done = std::move(done)] { done(updateError_); });
}

void ScriptedConsent::LoadForm(FormCallback done) {
    ++formsLoaded_;
    pending_.Post([this, done = std::move(done)] { done(std::make_shared<ScriptedForm>(*this), std::nullopt); });
}

}  // namespace ic

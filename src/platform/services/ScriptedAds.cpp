/*
 * Plays scripted outcomes through the same interface as other ads services. Load picks the next
 * queued LoadOutcome and Show the format's ShowOutcome at the moment of the call; the results wait
 * in pending_ until PollInput delivers them. Counters per format record the requests and shows for
 * a test to read.
 */
#include "platform/services/ScriptedAds.h"

#include "platform/services/IConsent.h"

namespace ic {

class ScriptedAds::Ad final : public LoadedAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(ScriptedAds& owner, AdFormat format) : owner_(owner), format_(format) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    std::string ResponseInfo() const override { return "scripted"; }
    void Destroy() override { destroyed_ = true; }

    void Show() override {
        if (!CanShowAd()) return;
        shown_ = true;
        // Counted before the outcome is looked at, so a show that fails to open counts too; a
        // repeated Show() on the same ad does not.
        ++owner_.shows_[format_];
        const ShowOutcome outcome =
            owner_.showOutcome_.contains(format_) ? owner_.showOutcome_[format_] : ShowOutcome::Earned;
        // The queued calls share ownership, so the ad lives until its events are out even if the
        // game drops it.
        auto self = shared_from_this();
        if (outcome == ShowOutcome::FailedToOpen) {
            owner_.Later([self] { self->Send(self->events.failedToOpen, std::string("scripted failure")); });
            return;
        }
        owner_.Later([self] {
            self->Send(self->events.opened);
            self->Send(self->events.impression);
        });
        // Posted right after the previous call, so both run in the same RunDue(), in this order.
        // ClosedEarly, or Earned on a format other than Rewarded, sends closed alone.
        owner_.Later([self, outcome] {
            if (outcome == ShowOutcome::Earned && self->format_ == AdFormat::Rewarded) {
                self->Send(self->events.rewardEarned);
            }
            self->Send(self->events.closed);
        });
    }

private:
    template <class F, class... Args>
    void Send(const F& handler, Args&&... args) {
        // Checked at each delivery, so a Destroy() made inside the opened handler also silences
        // impression, rewardEarned and closed.
        if (!destroyed_ && handler) handler(std::forward<Args>(args)...);
    }

    ScriptedAds& owner_;
    AdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};

void ScriptedAds::QueueLoads(AdFormat format, std::vector<LoadOutcome> outcomes) {
    for (LoadOutcome outcome : outcomes) loadOutcomes_[format].push_back(outcome);
}

int ScriptedAds::loadRequests(AdFormat format) const {
    auto it = loadRequests_.find(format);
    return it == loadRequests_.end() ? 0 : it->second;
}

int ScriptedAds::shows(AdFormat format) const {
    auto it = shows_.find(format);
    return it == shows_.end() ? 0 : it->second;
}

void ScriptedAds::Initialize(InitCallback done) {
    Later([this, done = std::move(done)] {
        // Read at delivery, so SetInitializeFails still counts when called after Initialize but
        // before the next PollInput.
        if (initializeFails_) {
            done(std::nullopt);
            return;
        }
        initialized_ = true;
        done(std::vector<Adapter>{{"ScriptedAdapter", "Ready"}});
    });
}

void ScriptedAds::Load(AdFormat format, const std::string& /*unitId*/, LoadCallback done) {
    // Refused loads are counted as well, but they return before taking a queued outcome.
    ++loadRequests_[format];
    if (consent_ && !consent_->CanRequestAds()) {
        Later([done = std::move(done)] { done(nullptr, std::string("Consent not given")); });
        return;
    }
    LoadOutcome outcome = LoadOutcome::Loaded;
    // With Failed and Nothing queued, the first load fails, the second gets neither ad nor error,
    // and the third succeeds.
    if (auto& queued = loadOutcomes_[format]; !queued.empty()) {
        outcome = queued.front();
        queued.pop_front();
    }
    Later([this, format, outcome, done = std::move(done)] {
        switch (outcome) {
            case LoadOutcome::Loaded: done(std::make_shared<Ad>(*this, format), std::nullopt); break;
            case LoadOutcome::Failed: done(nullptr, std::string("No fill")); break;
            case LoadOutcome::Nothing: done(nullptr, std::nullopt); break;
        }
    });
}

void ScriptedAds::OpenAdInspector(std::function<void(std::optional<std::string> error)> done) {
    Later([done = std::move(done)] { done(std::string("no inspector in scripted ads")); });
}

}  // namespace ic

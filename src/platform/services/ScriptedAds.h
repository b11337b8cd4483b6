#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IAds.h"
#include "platform/services/MainThreadQueue.h"

namespace ic {

class IConsent;

// An ads service that plays back what a test asks for. Every callback is
// delivered in a later frame, as a real service would.
class ScriptedAds final : public IAds {
public:
    enum class LoadOutcome { Loaded, Failed, Nothing };
    enum class ShowOutcome { Earned, ClosedEarly, FailedToOpen };

    // Outcomes for the next loads of a format, in order; afterwards loads succeed.
    void QueueLoads(AdFormat format, std::vector<LoadOutcome> outcomes);
    void SetShowOutcome(AdFormat format, ShowOutcome outcome) { showOutcome_[format] = outcome; }
    void SetInitializeFails(bool fails) { initializeFails_ = fails; }
    // From now on loads fail while this service withholds consent, as the desktop's ads do.
    void RequireConsent(const IConsent* consent) { consent_ = consent; }

    int loadRequests(AdFormat format) const;
    int shows(AdFormat format) const;
    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }

    void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
    void Initialize(InitCallback done) override;
    bool initialized() const override { return initialized_; }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    void OpenAdInspector(std::function<void(std::optional<std::string> error)> done) override;

    // Delivers the callbacks that are due: one step of the queue a frame.
    void PollInput() override { pending_.RunDue(); }

private:
    class Ad;
    void Later(std::function<void()> call) { pending_.Post(std::move(call)); }

    std::map<AdFormat, std::deque<LoadOutcome>> loadOutcomes_;
    std::map<AdFormat, ShowOutcome> showOutcome_;
    std::map<AdFormat, int> loadRequests_;
    std::map<AdFormat, int> shows_;
    std::vector<std::string> testDeviceIds_;
    MainThreadQueue pending_;
    const IConsent* consent_ = nullptr;
    bool initializeFails_ = false;
    bool initialized_ = false;
};

}  // namespace ic

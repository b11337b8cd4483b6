#pragma once

#include <filesystem>

#include "platform/core/Ref.h"
#include "platform/services/IConsent.h"
#include "platform/services/MainThreadQueue.h"

namespace ic {

class SceneObject;

// Asks the player once, on a full-screen question, whether the game may show
// ads, and keeps the answer in the data folder. Until the player has said yes,
// no ad is requested.
class DesktopConsent final : public IConsent {
public:
    explicit DesktopConsent(std::filesystem::path dataDir);

    void RequestInfoUpdate(const Request& request, ErrorCallback done) override;
    bool IsConsentFormAvailable() const override { return true; }
    ConsentStatus status() const override { return answered_ ? ConsentStatus::Obtained : ConsentStatus::Required; }
    void LoadForm(FormCallback done) override;
    bool CanRequestAds() const override { return answered_ && agreed_; }

    void PollInput() override { queue_.RunDue(); }

    // The player's answer: kept, then the form closes.
    void Answer(bool agreed);
    bool asking() const { return static_cast<bool>(dismissed_); }

private:
    class QuestionForm;
    void Ask(std::function<void(std::optional<std::string> error)> dismissed);

    std::filesystem::path file_;
    bool answered_ = false;
    bool agreed_ = false;
    MainThreadQueue queue_;
    std::function<void(std::optional<std::string> error)> dismissed_;
    Ref<SceneObject> panel_;
};

}  // namespace ic

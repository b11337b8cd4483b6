#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/services/IAds.h"
#include "platform/services/MainThreadQueue.h"

namespace ic {

class IConsent;
class SceneObject;
class Text;

// The desktop's ads: the game's own promotion on a full-screen panel with a
// countdown and a close button. A rewarded ad grants its reward only when the
// countdown has run out before the player closes it; interstitials close by
// themselves at the end of theirs. Escape closes too. Nothing is requested
// without the player's consent.
class HouseAds final : public IAds {
public:
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 5.0f;
    static constexpr int kSortingOrder = 30000;

    // Asks this consent service before every load; none means no question is asked.
    explicit HouseAds(const IConsent* consent);
    ~HouseAds() override;

    void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
    void Initialize(InitCallback done) override;
    bool initialized() const override { return initialized_; }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    void OpenAdInspector(std::function<void(std::optional<std::string> error)> done) override;

    void PollInput() override;

    // The panel on screen, for tests and the debug panel.
    bool showing() const { return showing_ != nullptr; }
    void ClosePanel();

private:
    class HouseAd;
    void Open(const std::shared_ptr<HouseAd>& ad);
    void BuildPanel(AdFormat format);
    void UpdateCountdown();

    const IConsent* consent_;
    MainThreadQueue queue_;
    std::vector<std::string> testDeviceIds_;
    bool initialized_ = false;
    std::shared_ptr<HouseAd> showing_;
    float remaining_ = 0.0f;
    Ref<SceneObject> panel_;
    Ref<Text> countdown_;
};

}  // namespace ic

/*
 * Runs ads as a modal panel built in the scene. Load hands out a HouseAd through queue_; showing
 * that ad calls Open, which fills showing_ and remaining_ and builds the panel. PollInput drives
 * each frame: it delivers queued callbacks, then counts an open panel down and closes it on Escape
 * or, for formats other than Rewarded, at zero. ClosePanel queues the final events and takes the
 * panel down.
 */
#include "platform/services/HouseAds.h"

#include <cmath>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/services/IConsent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"

namespace ic {

// A single-use ad: Show() sets shown_ before calling Open, so a second call does nothing, even if
// the first ended in failedToOpen.
class HouseAds::HouseAd final : public LoadedAd {
public:
    HouseAd(HouseAds& owner, AdFormat format) : owner_(owner), format_(format) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    std::string ResponseInfo() const override { return "house ad"; }
    void Destroy() override { destroyed_ = true; }
    void Show() override {
        if (!CanShowAd()) return;
        shown_ = true;
        owner_.Open(self_.lock());
    }

    // Events go out from the frame loop, never from inside a call of the game's.
    template <class F, class... Args>
    void Send(const F& handler, Args... args) {
        // The handler is copied now, so one assigned later misses this event, but destroyed_ is
        // read at delivery, so Destroy() still stops events already queued. keep holds the ad
        // alive until then.
        owner_.queue_.Post([this, keep = self_.lock(), handler, args...] {
            if (!destroyed_ && handler) handler(args...);
        });
    }

    // Weak, because an ad owning itself would never be freed. Load sets it before handing the ad
    // out, since Open dereferences what it yields.
    std::weak_ptr<HouseAd> self_;

private:
    HouseAds& owner_;
    AdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};

HouseAds::HouseAds(const IConsent* consent) : consent_(consent) {}

HouseAds::~HouseAds() = default;

void HouseAds::Initialize(InitCallback done) {
    queue_.Post([this, done = std::move(done)] {
        initialized_ = true;
        done(std::vector<Adapter>{{"HouseAds", "Ready"}});
    });
}

void HouseAds::Load(AdFormat format, const std::string& /*unitId*/, LoadCallback done) {
    // Consent is checked here, at load time, and not again in Show(). The refusal is queued too,
    // so done never runs inside Load.
    if (consent_ && !consent_->CanRequestAds()) {
        queue_.Post([done = std::move(done)] { done(nullptr, std::string("Consent not given")); });
        return;
    }
    auto ad = std::make_shared<HouseAd>(*this, format);
    ad->self_ = ad;
    queue_.Post([ad, done = std::move(done)] { done(ad, std::nullopt); });
}

void HouseAds::OpenAdInspector(std::function<void(std::optional<std::string> error)> done) {
    queue_.Post([done = std::move(done)] { done(std::string("house ads have no inspector")); });
}

void HouseAds::Open(const std::shared_ptr<HouseAd>& ad) {
    if (showing_) {
        ad->Send(ad->events.failedToOpen, std::string("another ad is on screen"));
        return;
    }
    // Both fields must be set before BuildPanel, whose last step writes the countdown text from
    // them.
    showing_ = ad;
    remaining_ = ad->format() == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    BuildPanel(ad->format());
    ad->Send(ad->events.opened);
    ad->Send(ad->events.impression);
}

void HouseAds::BuildPanel(AdFormat format) {
    UiImage& card = UiBuilder::MakeModal("HouseAd", kSortingOrder, {1100.0f, 620.0f});
    SceneObject& root = card.transform().root()->sceneObject();
    // Scene loads (the way back to the menu runs behind an interstitial) must not take it.
    DontDestroyOnLoad(root);
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>INTERCITY</b>", 96, UiRectSpec::At({0.5f, 1.0f}, {1000, 140}, {0, -40}));
    UiBuilder::MakeLabel(inside, "Pitch",
                         format == AdFormat::Rewarded ? "Watch to the end and get your reward."
                                                      : "New liveries, rims and routes wait in the garage.",
                         44, UiRectSpec::At({0.5f, 0.5f}, {1000, 120}, {0, 30}));
    countdown_ = &UiBuilder::MakeLabel(inside, "Countdown", "", 40, UiRectSpec::At({0.5f, 0.0f}, {1000, 80}, {0, 150}),
                                       TextAnchor::MiddleCenter, Color(1.0f, 0.85f, 0.3f, 1.0f));
    Button& close = UiBuilder::MakeButton(inside, "Close", "Close", UiRectSpec::At({1.0f, 1.0f}, {180, 72}, {-24, -24}),
                                          Color(0.75f, 0.2f, 0.2f, 1.0f));
    close.onClick.AddListener([this] { ClosePanel(); });
    panel_ = &root;
    UpdateCountdown();
}

void HouseAds::UpdateCountdown() {
    if (!countdown_ || !showing_) return;
    // Rounded up, so 4.2 seconds left reads 5 and the text stays at 1 until the time has run out.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (showing_->format() == AdFormat::Rewarded) {
        countdown_->text = remaining_ > 0.0f ? "Reward in " + std::to_string(seconds) + " s"
                                             : "Reward earned! Close to collect it.";
    } else {
        countdown_->text = "Closes in " + std::to_string(seconds) + " s";
    }
}

void HouseAds::ClosePanel() {
    if (!showing_) return;
    // Moving the ad out empties showing_, so a repeated call returns at once, while the local
    // pointer keeps the ad alive for its last events.
    const std::shared_ptr<HouseAd> ad = std::move(showing_);
    // Queued ahead of closed, so the reward arrives first. With 0.3 seconds left, only closed goes
    // out.
    if (ad->format() == AdFormat::Rewarded && remaining_ <= 0.0f) ad->Send(ad->events.rewardEarned);
    ad->Send(ad->events.closed);
    if (panel_) Destroy(panel_.get());
    panel_ = nullptr;
    countdown_ = nullptr;
}

void HouseAds::PollInput() {
    // Runs first, so an ad shown from one of these callbacks opens and starts counting down in
    // this same frame.
    queue_.RunDue();
    if (!showing_) return;
    // Real time: the game may be paused behind the ad.
    remaining_ -= Time::unscaledDeltaTime();
    UpdateCountdown();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // The press closed the ad: nothing behind it (the drive's pause) may take it too.
        InputFeed::UseKeyDown(KeyCode::Escape);
        ClosePanel();
    } else if (remaining_ <= 0.0f && showing_->format() != AdFormat::Rewarded) {
        ClosePanel();
    }
}

}  // namespace ic

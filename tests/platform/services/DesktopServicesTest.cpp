/*
 * Runs the desktop's own ads and consent question inside a headless game. Ads come from a system
 * that is given the consent object, so the answer stored there decides whether a load yields an ad
 * or an error. The ad tests step the game between an action and its check, while one consent test
 * polls its object by hand. Cards are found by their object path and pressed through the button's
 * click event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/input/Input.h"
#include "platform/services/DesktopConsent.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/Button.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// A game whose ads and consent are the desktop's own, in front of the scripted ones.
struct DesktopGame {
    HeadlessGame game;
    DesktopConsent* consent = nullptr;
    HouseAds* ads = nullptr;

    // The raw pointers are taken before the engine receives ownership, and they stay usable only
    // as long as the game member lives. The question is answered here, so a test starts with
    // consent already settled one way or the other.
    explicit DesktopGame(bool agreed) {
        auto c = std::make_unique<DesktopConsent>(game.dataDir());
        consent = c.get();
        auto a = std::make_unique<HouseAds>(consent);
        ads = a.get();
        game.engine().AddSystem(std::move(c));
        game.engine().AddSystem(std::move(a));
        consent->Answer(agreed);
    }

    // The callback writes into this call's locals, so it has to run within the two steps taken
    // here. A null result means the load failed or has not finished; the error text, if asked for,
    // tells the two apart.
    std::shared_ptr<LoadedAd> Load(AdFormat format, std::optional<std::string>* error = nullptr) {
        std::shared_ptr<LoadedAd> loaded;
        ads->Load(format, "unit", [&](std::shared_ptr<LoadedAd> ad, std::optional<std::string> e) {
            loaded = std::move(ad);
            if (error) *error = std::move(e);
        });
        game.Step(2);
        return loaded;
    }
};

// Counts what an ad reports. The handlers hold this object's address, so it must not be copied or
// moved in place of the attached one, and must outlive the ad's last event.
struct Events {
    int opened = 0, rewarded = 0, closed = 0;
    void Attach(LoadedAd& ad) {
        ad.events.opened = [this] { ++opened; };
        ad.events.rewardEarned = [this] { ++rewarded; };
        ad.events.closed = [this] { ++closed; };
    }
};

// Each pass plays a fresh game: one stays past the full countdown, the other closes after 1
// second. Both must count one close, but only the first counts a reward.
TEST(HouseAds, ARewardIsEarnedOnlyByWaitingOutTheCountdown) {
    for (bool waitOut : {true, false}) {
        SCOPED_TRACE(waitOut);
        DesktopGame desktop(true);
        auto ad = desktop.Load(AdFormat::Rewarded);
        ASSERT_NE(ad, nullptr);
        Events events;
        events.Attach(*ad);
        ad->Show();
        desktop.game.Step(2);
        EXPECT_TRUE(desktop.ads->showing());
        EXPECT_EQ(events.opened, 1);
        // The extra 0.1 s carries the wait past the end of the countdown, so rounding in the frame
        // steps cannot leave it just short.
        desktop.game.StepSeconds(waitOut ? double{HouseAds::kRewardedSeconds} + 0.1 : 1.0);
        EXPECT_TRUE(desktop.ads->showing()) << "a rewarded ad waits for the player";
        auto* close = FindObject("HouseAd/Card/Close")->GetComponent<Button>();
        close->onClick.Invoke();
        desktop.game.Step(2);
        EXPECT_FALSE(desktop.ads->showing());
        EXPECT_EQ(events.rewarded, waitOut ? 1 : 0);
        EXPECT_EQ(events.closed, 1);
        // An ad object is good for one showing, whether or not it paid a reward.
        EXPECT_FALSE(ad->CanShowAd());
    }
}

TEST(HouseAds, InterstitialsCloseByThemselvesOrWithEscape) {
    DesktopGame desktop(true);
    auto ad = desktop.Load(AdFormat::Interstitial);
    Events events;
    events.Attach(*ad);
    ad->Show();
    // Nothing is pressed here: the ad has to end by its own timer, and its object must be gone
    // from the scene afterwards.
    desktop.game.StepSeconds(double{HouseAds::kInterstitialSeconds} + 0.2);
    EXPECT_FALSE(desktop.ads->showing());
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(FindObject("HouseAd"), nullptr);

    auto second = desktop.Load(AdFormat::Interstitial);
    Events more;
    more.Attach(*second);
    second->Show();
    // One step puts the ad up before the key goes down. Escape is then held for three steps, yet
    // the ad must report a single close.
    desktop.game.Step();
    InputFeed::SetKey(KeyCode::Escape, true);
    desktop.game.Step(3);
    InputFeed::SetKey(KeyCode::Escape, false);
    EXPECT_EQ(more.closed, 1);
}

TEST(DesktopConsent, NoAdIsRequestedAfterARefusalAndTheAnswerIsKept) {
    std::filesystem::path kept;
    {
        DesktopGame desktop(false);
        std::optional<std::string> error;
        EXPECT_EQ(desktop.Load(AdFormat::Rewarded, &error), nullptr);
        EXPECT_EQ(error.value_or(""), "Consent not given");
        kept = desktop.game.dataDir();
        // A second consent object reads the same folder while the first is still alive, so the
        // answer must already be on disk. Obtained means only that the question was answered;
        // CanRequestAds tells which way, here no.
        DesktopConsent again(kept);
        EXPECT_EQ(again.status(), ConsentStatus::Obtained);
        EXPECT_FALSE(again.CanRequestAds());
    }
}

// This consent object is not added to the engine, so PollInput is called by hand wherever a
// callback is due. Showing the form again after the answer still reports a dismissal, taking the
// count from 1 to 2, but puts up no question.
TEST(DesktopConsent, AsksOnceOnAFullScreenQuestion) {
    HeadlessGame game;
    DesktopConsent consent(game.dataDir());
    EXPECT_EQ(consent.status(), ConsentStatus::Required);
    int dismissals = 0;
    std::shared_ptr<IConsent::Form> form;
    consent.LoadForm([&](std::shared_ptr<IConsent::Form> f, std::optional<std::string>) { form = std::move(f); });
    consent.PollInput();
    ASSERT_NE(form, nullptr);
    form->Show([&](std::optional<std::string>) { ++dismissals; });
    EXPECT_TRUE(consent.asking());
    ASSERT_NE(FindObject("AdConsent/Card/Allow"), nullptr);
    FindObject("AdConsent/Card/Allow")->GetComponent<Button>()->onClick.Invoke();
    consent.PollInput();
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(consent.CanRequestAds());
    form->Show([&](std::optional<std::string>) { ++dismissals; });
    consent.PollInput();
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(consent.asking());
}

TEST(DesktopConsent, AnyUnreadableSavedAnswerMeansAskAgain) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> write;
    };
    // Each entry spoils the file at a different stage: it cannot be read as a file, holds nothing,
    // breaks off, has the wrong outer type, or has the wrong type for the answer. The first makes
    // consent.json itself a folder with another inside.
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inside"); }},
        {"an empty file", [](const std::filesystem::path& file) { std::ofstream{file}; }},
        {"broken JSON", [](const std::filesystem::path& file) { std::ofstream{file} << "{\"agreed\": tr"; }},
        {"a list", [](const std::filesystem::path& file) { std::ofstream{file} << "[true]"; }},
        {"a text answer", [](const std::filesystem::path& file) { std::ofstream{file} << R"({"agreed": "yes"})"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game;
        c.write(game.dataDir() / "consent.json");
        std::optional<DesktopConsent> consent;
        // The file is written before this point because the constructor reads it. The optional
        // lets construction happen inside the no-throw check while the object stays available for
        // the checks below.
        ASSERT_NO_THROW(consent.emplace(game.dataDir()));
        EXPECT_EQ(consent->status(), ConsentStatus::Required);
        EXPECT_FALSE(consent->CanRequestAds());
        EXPECT_TRUE(game.Log().ContainsText("The saved ad consent in " + (game.dataDir() / "consent.json").string() +
                                            " could not be read"));
    }
}

}  // namespace
}  // namespace ic::test

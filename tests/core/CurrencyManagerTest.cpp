/*
 * Tests the wallet, whose balance is saved beside a digest made from it and a salt. Most of the
 * setup goes through HeadlessGame, which supplies preferences, log, scenes and ads, and NewWallet,
 * which starts a wallet inside the running game. The load tests seed the preferences before the
 * wallet starts and then check balance, log and stored values together. Two of the tests make the
 * digest impossible and check that nothing stored changes; the others cover spending limits, the
 * label, scene changes, ads and resetting.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

#include "core/CurrencyManager.h"
#include "platform/core/Md5.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/SqlitePrefsStore.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SaveProblemNotice.h"
#include "platform/services/ScriptedAds.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdManager.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// The digest the wallet writes: the balance's decimal text, then the salt.
std::string Digest(int balance) {
    // Needs a running game, since the salt comes from its configuration. Without a salt the
    // placeholder text keeps the call from throwing.
    return Md5::HexUpper(std::to_string(balance) + CurrencyManager::GetSalt().value_or("no salt"));
}

// The wallet belongs to the scene, not to the caller. When modal is given, it receives the offer
// object, so a test can see whether the offer is open.
CurrencyManager* NewWallet(SceneObject** modal = nullptr) {
    SceneObject* holder = SceneObject::Create("Wallet");
    SceneObject* offer = SceneObject::Create("AdsOffer", &holder->transform());
    if (modal) *modal = offer;
    // Fields are set before creation, as a scene file sets them.
    holder->SetActive(false);
    auto* wallet = holder->AddComponent<CurrencyManager>();
    wallet->adsOfferModal = offer;
    holder->SetActive(true);
    return wallet;
}

TEST(Wallet, TheSaltIsTheApplicationIdentifierAndAFourteenCharacterSuffix) {
    HeadlessGame game;
    const std::string salt = CurrencyManager::GetSalt().value_or("");
    // rfind with position 0 is a starts-with check. A missing salt becomes an empty string and
    // fails both checks.
    EXPECT_EQ(salt.rfind("com.intercity.game", 0), 0u);
    EXPECT_EQ(salt.size(), std::string("com.intercity.game").size() + 14);
}

// One saved state and what the wallet must make of it.
struct LoadCase {
    const char* name;
    // A function rather than a list, because Digest needs the salt and no game is running yet when
    // the cases are registered.
    std::function<std::vector<PrefsEntry>()> saved;
    int balance;
    bool tampered;
};

class WalletLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(WalletLoad, ReadsTheBalanceOnlyWhenItsDigestMatches) {
    const LoadCase& c = GetParam();
    std::vector<PrefsEntry> saved;
    {
        HeadlessGame probe;  // the salt comes from the built configuration
        saved = c.saved();
    }
    HeadlessGame game({.prefs = saved});
    CurrencyManager* wallet = NewWallet();
    EXPECT_EQ(wallet->GetMoney(), c.balance);
    EXPECT_EQ(game.Log().ContainsText("Currency data modified! Resetting balance. The saved balance was "), c.tampered);
    // The default of -1 tells a missing key from a real balance. Whatever was loaded, even on a
    // first run, the store must end up with the balance and a digest that matches it.
    EXPECT_EQ(Prefs::GetInt("Local_Coin", -1), c.balance);
    EXPECT_EQ(Prefs::GetString("Local_Coin_Hash", ""), Digest(c.balance));
}

// The cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The cases differ from a valid save in one respect each, apart from the first run, which has no
// save. A first run starts at 10000 without a warning, and a lower-case digest is refused because
// the comparison is case-sensitive. In BalanceOfAnotherType the saved text equals the start
// balance, so the balance alone could not reveal the reset; the expected warning does.
INSTANTIATE_TEST_SUITE_P(
    Stores, WalletLoad,
    ::testing::Values(
        LoadCase{"FirstRun", [] { return std::vector<PrefsEntry>{}; }, 10000, false},
        LoadCase{"Matching",
                 [] { return std::vector<PrefsEntry>{{"Local_Coin", 4321}, {"Local_Coin_Hash", Digest(4321)}}; }, 4321,
                 false},
        LoadCase{"EditedBalance",
                 [] { return std::vector<PrefsEntry>{{"Local_Coin", 999999}, {"Local_Coin_Hash", Digest(4321)}}; },
                 10000, true},
        LoadCase{"LowerCaseDigest",
                 [] { return std::vector<PrefsEntry>{{"Local_Coin", 4321}, {"Local_Coin_Hash", Lower(Digest(4321))}}; },
                 10000, true},
        LoadCase{"MissingDigest", [] { return std::vector<PrefsEntry>{{"Local_Coin", 4321}}; }, 10000, true},
        LoadCase{"BalanceOfAnotherType",
                 [] { return std::vector<PrefsEntry>{{"Local_Coin", std::string("10000")}, {"Local_Coin_Hash", Digest(10000)}}; },
                 10000, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Saved state the wallet must leave alone when it cannot make a digest.
std::vector<PrefsEntry> SavedBalance(int balance) {
    HeadlessGame probe;  // the salt comes from the built configuration
    return {{"Local_Coin", balance}, {"Local_Coin_Hash", Digest(balance)}};
}

// An empty saved list means a first run, where the wallet must not create the balance key either.
// Stored values are compared as they are, so this also works while no digest can be made.
void ExpectUntouched(HeadlessGame& game, const std::vector<PrefsEntry>& saved) {
    EXPECT_FALSE(game.Log().ContainsText("Currency data modified!"));
    EXPECT_TRUE(game.Log().ContainsText("[CurrencyManager] The balance cannot be checked: "));
    EXPECT_EQ(Prefs::HasKey("Local_Coin"), !saved.empty());
    for (const auto& [key, value] : saved) EXPECT_EQ(*Prefs::Store().Find(key), value) << key;
}

// Runs both broken configurations against a saved balance and a first run, four games in all. Play
// goes on with the balance in memory, but nothing may reach the store.
TEST(Wallet, WithoutASaltTheSavedBalanceIsLeftAloneAndThePlayerIsTold) {
    struct Case {
        const char* name;
        const char* config;  // nullptr: no configuration asset at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"a short salt suffix", R"({"PackageName": "com.intercity.game", "walletSaltSuffix": "short"})"},
    };
    for (const Case& c : cases) {
        for (const std::vector<PrefsEntry>& saved : {SavedBalance(4321), std::vector<PrefsEntry>{}}) {
            SCOPED_TRACE(std::string(c.name) + (saved.empty() ? ", first run" : ", a saved balance"));
            HeadlessGame game({.prefs = saved});
            auto owned = std::make_unique<SaveProblemNotice>();
            SaveProblemNotice* notice = owned.get();
            // The engine takes ownership; the raw pointer is kept to look at the notice later.
            game.engine().AddSystem(std::move(owned));
            TempDir resources;
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the resource root points to it.
            if (c.config) std::ofstream(resources.Path() / "GameConfig.json") << c.config;
            // Switched after the game has started and before the wallet exists, so that the wallet
            // meets the broken configuration.
            Resources::SetRoot(resources.Path());

            CurrencyManager* wallet = NewWallet();
            EXPECT_EQ(wallet->GetMoney(), saved.empty() ? 10000 : 4321);
            // Adding, spending and resetting are the calls that would normally save, so all three
            // are tried before the store is checked.
            wallet->AddMoney(500);
            EXPECT_TRUE(wallet->SpendMoney(100));
            wallet->ResetAllData();
            ExpectUntouched(game, saved);
            game.Step();
            // Stops here on failure, because the next check uses the notice's text object without
            // testing for null.
            ASSERT_TRUE(notice->showing());
            EXPECT_NE(game.Find("SaveProblem/Card/Problem")->GetComponent<Text>()->text.find(
                          "Your money cannot be checked or saved: the game's configuration is damaged."),
                      std::string::npos);
        }
    }
}

// A crypto policy that bans MD5 (as FIPS mode does) for as long as it lives.
struct Md5Banned {
    // The setting applies to OpenSSL's default context, which the whole process shares; the
    // destructor must lift it, or digests in later tests would fail too.
    Md5Banned() { EVP_default_properties_enable_fips(nullptr, 1); }
    ~Md5Banned() { EVP_default_properties_enable_fips(nullptr, 0); }
};

TEST(Wallet, ARefusedDigestLeavesTheSavedBalanceAlone) {
    // Made before the ban begins, because building the saved digest needs MD5 itself.
    const std::vector<PrefsEntry> saved = SavedBalance(4321);
    HeadlessGame game({.prefs = saved});
    const Md5Banned banned;
    CurrencyManager* wallet = NewWallet();
    EXPECT_EQ(wallet->GetMoney(), 4321);
    wallet->AddMoney(500);
    ExpectUntouched(game, saved);
    EXPECT_TRUE(game.Log().ContainsText("the crypto library refuses MD5"));
}

TEST(Wallet, AResetForTamperingKeepsACopyOfTheSavedValues) {
    TempDir data;
    const std::string path = (data.Path() / "prefs.sqlite").string();
    {
        // The inner scope closes this store before the wallet's store opens the same file.
        SqlitePrefsStore seeded(path);
        seeded.SetInt("Local_Coin", 999999);
        seeded.SetString("Local_Coin_Hash", "not the digest");
        ASSERT_TRUE(seeded.Save());
    }
    HeadlessGame game;
    // Replaces the game's preferences with the file on disk, and must come before the wallet,
    // which loads its balance as it starts.
    Prefs::Install(std::make_unique<SqlitePrefsStore>(path));
    CurrencyManager* wallet = NewWallet();
    EXPECT_EQ(wallet->GetMoney(), 10000);

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        // The copy's name goes on after this prefix, so it is searched for; the live prefs.sqlite
        // does not match.
        if (entry.path().filename().string().starts_with("prefs.sqlite.before-reset-")) copies.push_back(entry.path());
    }
    // Must hold before copies[0] is used below.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(game.Log().Contains(LogLevel::Warning,
                                    "Currency data modified! Resetting balance. The saved balance was 999999; the saved "
                                    "values as they were are kept in " + copies[0].string() + "."));
    const SqlitePrefsStore copy(copies[0].string());
    EXPECT_EQ(copy.GetInt("Local_Coin"), 999999);
    EXPECT_EQ(copy.GetString("Local_Coin_Hash"), "not the digest");
    Prefs::Shutdown();
}

TEST(Wallet, SpendAndAddBoundaries) {
    HeadlessGame game;
    SceneObject* modal = nullptr;
    CurrencyManager* wallet = NewWallet(&modal);
    EXPECT_FALSE(modal->activeSelf());

    // Amounts of zero or less are refused without opening the ad offer, which is meant for a
    // balance that is too small.
    for (int amount : {0, -5}) {
        EXPECT_FALSE(wallet->SpendMoney(amount));
        EXPECT_FALSE(modal->activeSelf());
    }
    wallet->AddMoney(0);
    wallet->AddMoney(-100);
    EXPECT_EQ(wallet->GetMoney(), 10000);

    // One more than the balance is refused and opens the offer; the exact balance can be spent and
    // leaves 0.
    EXPECT_FALSE(wallet->SpendMoney(10001));
    EXPECT_TRUE(modal->activeSelf());
    wallet->CloseAdsOffer();
    EXPECT_TRUE(wallet->SpendMoney(10000));
    EXPECT_EQ(wallet->GetMoney(), 0);
    EXPECT_EQ(Prefs::GetString("Local_Coin_Hash", ""), Digest(0));

    // From 0 this lands exactly on the largest int, so the next 500 must stop at that limit and
    // not wrap to a negative balance.
    wallet->AddMoney(std::numeric_limits<int>::max());
    wallet->AddMoney(500);
    EXPECT_EQ(wallet->GetMoney(), std::numeric_limits<int>::max());
}

TEST(Wallet, ShowsTheBalanceInTheRegisteredLabelUntilItsSceneGoes) {
    HeadlessGame game;
    CurrencyManager* wallet = NewWallet();
    auto* label = SceneObject::Create("Coins")->AddComponent<Text>();
    wallet->RegisterUI(label);
    EXPECT_EQ(label->text, "10,000");
    wallet->AddMoney(2500);
    EXPECT_EQ(label->text, "12,500");
    // The wallet still refers to the label here; the next change of balance must cope with its
    // absence, and the reference must then read as empty.
    DestroyImmediate(&label->sceneObject());
    wallet->AddMoney(1);
    EXPECT_FALSE(wallet->coinText);
}

TEST(Wallet, ASecondWalletRemovesItselfAndTheFirstSurvivesSceneLoads) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Play"));
    CurrencyManager* first = NewWallet();
    first->AddMoney(5);
    ASSERT_TRUE(game.LoadScene("Extreme"));
    // Held through a Ref because the object is about to go; the Ref turns empty, where a plain
    // pointer would dangle.
    Ref<SceneObject> second = &NewWallet()->sceneObject();
    game.Step();
    EXPECT_EQ(CurrencyManager::Instance, first);
    EXPECT_FALSE(second);
    // The start balance of 10000 plus the 5 added before the scene change.
    EXPECT_EQ(first->GetMoney(), 10005);
}

// Makes the same button press under both outcomes, each in a new game: an earned reward adds 10000
// to the starting 10000, and an ad closed early adds nothing.
TEST(Wallet, AWatchedAdPaysOnlyWhenTheRewardWasEarned) {
    for (auto outcome : {ScriptedAds::ShowOutcome::Earned, ScriptedAds::ShowOutcome::ClosedEarly}) {
        HeadlessGame game;
        game.Ads().SetShowOutcome(AdFormat::Rewarded, outcome);
        SceneObject::Create("Ads")->AddComponent<RewardedAdManager>();
        CurrencyManager* wallet = NewWallet();
        game.Step(3);
        wallet->WatchAdButton();
        game.Step(5);
        EXPECT_EQ(wallet->GetMoney(), outcome == ScriptedAds::ShowOutcome::Earned ? 20000 : 10000);
    }
}

TEST(Wallet, ResetWritesTheStartBalanceBack) {
    // The saved digest does not match, so the wallet already starts from 10000 and not from 1.
    HeadlessGame game({.prefs = {{"Local_Coin", 1}, {"Local_Coin_Hash", std::string("x")}}});
    CurrencyManager* wallet = NewWallet();
    // Moves the balance to 10070; without this the reset would have nothing to undo.
    wallet->AddMoney(70);
    wallet->ResetAllData();
    EXPECT_EQ(wallet->GetMoney(), 10000);
    EXPECT_EQ(Prefs::GetString("Local_Coin_Hash", ""), Digest(10000));
    EXPECT_TRUE(game.Log().ContainsText("Local currency reset complete."));
}

}  // namespace
}  // namespace ic::test

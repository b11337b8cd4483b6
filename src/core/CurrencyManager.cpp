/*
 * Keeps the player's balance in memory and mirrors it to the preference store together with a
 * digest of the number and a salt from the game configuration. On waking, the one surviving
 * instance first finds out whether digests can be made, then loads the balance and accepts it,
 * resets it or shows it unchecked. Earning, spending and ad rewards change the number in memory
 * and then go through one save routine, which refreshes the display and writes only when digests
 * work.
 */
#include "core/CurrencyManager.h"

#include <limits>

#include "core/GameConfig.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Md5.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SaveProblemNotice.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdManager.h"
#include "ui/SoundManager.h"

namespace ic {
namespace {

// The balance never wraps: a payout that would pass the largest int stops there.
int SaturatingAdd(int balance, int amount) {
    // Compares against the room left, because adding first could overflow; this needs a balance
    // that is not negative. With a balance of 2147483000 the room is 647, so adding 1000 gives
    // 2147483647.
    if (amount > std::numeric_limits<int>::max() - balance) return std::numeric_limits<int>::max();
    return balance + amount;
}

}  // namespace

IC_REGISTER_COMPONENT(CurrencyManager);

bool CurrencyManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<CurrencyManager> actions{
        {"ShowAdsOffer", &CurrencyManager::ShowAdsOffer},
        {"CloseAdsOffer", &CurrencyManager::CloseAdsOffer},
        {"WatchAdButton", &CurrencyManager::WatchAdButton}};
    return actions.Invoke(*this, method, argument);
}

// The balance itself is not listed, so it comes from the preference store through LoadMoney and
// not from scene data.
void CurrencyManager::Fields(FieldVisitor& f) {
    f("coinText", coinText);
    f("adsOfferModal", adsOfferModal);
    f("startMoney", startMoney);
    f("rewardAdMoney", rewardAdMoney);
}

// A second instance destroys its whole scene object and returns before touching the store. For the
// survivor, loading must precede the refresh, or the display would show the initial 0.
void CurrencyManager::Awake() {
    if (!ClaimInstance()) {
        Destroy(&sceneObject());
        return;
    }
    DontDestroyOnLoad(sceneObject());
    LoadMoney();
    if (adsOfferModal) adsOfferModal->SetActive(false);
    RefreshUI();
}

std::optional<std::string> CurrencyManager::GetSalt() {
    const GameConfig& config = GameConfig::Get();
    // A missing or rejected configuration asset leaves both empty.
    if (config.PackageName.empty() || config.walletSaltSuffix.size() != GameConfig::kWalletSaltSuffixLength) return std::nullopt;
    return config.PackageName + config.walletSaltSuffix;
}

std::optional<std::string> CurrencyManager::GenerateMD5(const std::string& input) {
    const std::optional<std::string> salt = GetSalt();
    if (!salt) return std::nullopt;
    std::string digest = Md5::HexUpper(input + *salt);
    if (digest.empty()) return std::nullopt;
    return digest;
}

// The guard check comes first because the later branches may overwrite the saved balance, which
// must not happen when no digest can be made.
void CurrencyManager::LoadMoney() {
    if (!CheckGuard()) {
        // Without a digest the balance can be neither trusted nor refused: show what
        // is saved and leave it as it is.
        const int* saved = SavedBalance();
        coin = saved ? *saved : startMoney;
        return;
    }
    // No saved balance counts as a first run, even if a digest is present: the starting money is
    // stored at once with its own digest.
    if (!Prefs::HasKey(COIN_KEY)) {
        coin = startMoney;
        SaveMoney();
        return;
    }
    const int* saved = SavedBalance();
    const std::string stored = Prefs::GetString(HASH_KEY, "");
    // A digest that could not be computed compares unequal to any stored string, so that case also
    // leads to the reset.
    if (!saved || stored != GenerateMD5(std::to_string(*saved))) {
        const std::string was = saved ? std::to_string(*saved) : "unreadable";
        // The call that keeps a copy of the store sits inside this log message and must run before
        // SaveMoney overwrites the old values; removing the message would remove the copy too.
        Log::Warning("Currency data modified! Resetting balance. The saved balance was " + was + "; " +
                     Prefs::Store().KeepCopyBeforeReset() + ".");
        coin = startMoney;
        SaveMoney();
        return;
    }
    coin = *saved;
}

// Points into the store's own value, so callers read it before they write anything back.
const int* CurrencyManager::SavedBalance() {
    const PrefsValue* saved = Prefs::Store().Find(COIN_KEY);
    return saved ? std::get_if<int>(saved) : nullptr;
}

bool CurrencyManager::CheckGuard() {
    const char* problem = nullptr;
    const char* told = nullptr;
    // The salt is tested first because GenerateMD5 also returns none without one; a failure in the
    // next branch can then only come from the digest. The starting money merely serves as trial
    // input.
    if (!GetSalt()) {
        problem = "the GameConfig asset is missing or was rejected, so the wallet has no salt";
        told = "the game's configuration is damaged. Reinstalling the game mends it";
    } else if (!GenerateMD5(std::to_string(startMoney))) {
        problem = "the crypto library refuses MD5";
        told = "this system's crypto library refuses the MD5 digest the wallet uses";
    }
    guarded = problem == nullptr;
    if (guarded) return true;
    Log::Error(std::string("[CurrencyManager] The balance cannot be checked: ") + problem +
               ". The saved balance is shown unchecked and nothing is saved until this is mended.");
    if (auto* notice = FindSystem<SaveProblemNotice>()) {
        notice->Report(std::string("Your money cannot be checked or saved: ") + told +
                       ". Your saved balance is left as it is.");
    }
    return false;
}

// The display is refreshed before the guard is consulted, so an unguarded wallet still shows
// changes made during the run, though they are not stored.
void CurrencyManager::SaveMoney() {
    RefreshUI();
    if (!guarded) return;
    // Computed before either key is written, so a failure leaves the previous balance and digest
    // as a matching pair.
    const std::optional<std::string> digest = GenerateMD5(std::to_string(coin));
    if (!digest) {
        Log::Error("[CurrencyManager] The balance's digest cannot be computed; the balance is not saved");
        return;
    }
    Prefs::SetInt(COIN_KEY, coin);
    Prefs::SetString(HASH_KEY, *digest);
    Prefs::Save();
}

void CurrencyManager::AddMoney(int amount) {
    if (amount <= 0) return;
    coin = SaturatingAdd(coin, amount);
    SaveMoney();
}

// Returns true only if the money was taken. An amount of zero or less is refused silently, a
// shortfall opens the ad offer and leaves the balance alone, and spending exactly the balance
// leaves 0.
bool CurrencyManager::SpendMoney(int amount) {
    if (amount <= 0) return false;
    if (coin < amount) {
        ShowAdsOffer();
        return false;
    }
    coin -= amount;
    SaveMoney();
    return true;
}

// Replaces the text the wallet writes to and fills it straight away; null is accepted and simply
// stops the display updates.
void CurrencyManager::RegisterUI(Text* newCoinText) {
    coinText = newCoinText;
    RefreshUI();
}

void CurrencyManager::RefreshUI() {
    if (coinText) coinText->text = NumberFormat::Format(coin, "N0");
}

void CurrencyManager::ShowAdsOffer() {
    if (adsOfferModal) adsOfferModal->SetActive(true);
    SoundManager::playClick();
}

void CurrencyManager::CloseAdsOffer() {
    if (adsOfferModal) adsOfferModal->SetActive(false);
    SoundManager::playClick();
}

void CurrencyManager::WatchAdButton() {
    CloseAdsOffer();
    if (!RewardedAdManager::Instance) return;
    // The callback may run after this object is gone, so it holds a Ref and checks it before
    // paying out.
    Ref<CurrencyManager> self(this);
    RewardedAdManager::Instance->ShowAd([self] {
        if (!self) return;
        if (self->rewardAdMoney > 0) {
            self->coin = SaturatingAdd(self->coin, self->rewardAdMoney);
            self->SaveMoney();
        }
        SoundManager::playEarnMoney();
    });
}

// The store does not stay empty: SaveMoney writes the starting money back with a new digest. If
// that digest fails, both keys remain absent and the next load treats it as a first run.
void CurrencyManager::ResetAllData() {
    if (!guarded) {
        Log::Warning("[CurrencyManager] The saved balance cannot be checked, so it is not reset");
        return;
    }
    Prefs::DeleteKey(COIN_KEY);
    Prefs::DeleteKey(HASH_KEY);
    Prefs::Save();
    coin = startMoney;
    SaveMoney();
    Log::Info("Local currency reset complete.");
}

}  // namespace ic

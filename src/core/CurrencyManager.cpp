#include "core/CurrencyManager.h"

#include <limits>

#include "core/GameConfig.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Md5.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdManager.h"
#include "ui/SoundManager.h"

namespace ic {
namespace {

// The balance never wraps: a payout that would pass the largest int stops there.
int SaturatingAdd(int balance, int amount) {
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

void CurrencyManager::Fields(FieldVisitor& f) {
    f("coinText", coinText);
    f("adsOfferModal", adsOfferModal);
    f("startMoney", startMoney);
    f("rewardAdMoney", rewardAdMoney);
}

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

std::string CurrencyManager::GetSalt() {
    const GameConfig& config = GameConfig::Get();
    return config.PackageName + config.walletSaltSuffix;
}

std::string CurrencyManager::GenerateMD5(const std::string& input) { return Md5::HexUpper(input + GetSalt()); }

void CurrencyManager::LoadMoney() {
    if (!Prefs::HasKey(COIN_KEY)) {
        coin = startMoney;
        SaveMoney();
        return;
    }
    const int value = Prefs::GetInt(COIN_KEY, startMoney);
    const std::string stored = Prefs::GetString(HASH_KEY, "");
    if (stored != GenerateMD5(std::to_string(value))) {
        Log::Warning("Currency data modified! Resetting balance.");
        coin = startMoney;
        SaveMoney();
        return;
    }
    coin = value;
}

void CurrencyManager::SaveMoney() {
    Prefs::SetInt(COIN_KEY, coin);
    Prefs::SetString(HASH_KEY, GenerateMD5(std::to_string(coin)));
    Prefs::Save();
    RefreshUI();
}

void CurrencyManager::AddMoney(int amount) {
    if (amount <= 0) return;
    coin = SaturatingAdd(coin, amount);
    SaveMoney();
}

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

void CurrencyManager::ResetAllData() {
    Prefs::DeleteKey(COIN_KEY);
    Prefs::DeleteKey(HASH_KEY);
    Prefs::Save();
    coin = startMoney;
    SaveMoney();
    Log::Info("Local currency reset complete.");
}

}  // namespace ic

#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/ui/UiAction.h"

namespace ic {

class Text;

// The player's wallet: one balance, guarded in the preference store by a
// salted digest, kept for the whole run.
class CurrencyManager : public Component, public IUiActionTarget, public Singleton<CurrencyManager> {
    IC_COMPONENT(CurrencyManager)
public:
    Ref<Text> coinText;
    Ref<SceneObject> adsOfferModal;
    int startMoney = 10000;
    int rewardAdMoney = 10000;
    // The key names belong to the saved data: under another name LoadMoney finds no balance and
    // starts from startMoney.
    static constexpr const char* COIN_KEY = "Local_Coin";
    static constexpr const char* HASH_KEY = "Local_Coin_Hash";

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Awake() override;

    int GetMoney() const { return coin; }
    int GetDisplayBalance() const { return coin; }
    void AddMoney(int amount);
    bool SpendMoney(int amount);
    void RegisterUI(Text* newCoinText);
    void RefreshUI();
    void ShowAdsOffer();
    void CloseAdsOffer();
    void WatchAdButton();
    void ResetAllData();

    // None when the configuration gives no salt or the crypto library refuses MD5.
    static std::optional<std::string> GenerateMD5(const std::string& input);
    // The application identifier and the suffix; none without a valid configuration.
    static std::optional<std::string> GetSalt();

private:
    void LoadMoney();
    void SaveMoney();
    // False, reported, when no digest can be made: then nothing is judged or saved.
    bool CheckGuard();
    // The saved balance; none when it is missing or not a whole number.
    static const int* SavedBalance();

    int coin = 0;
    bool guarded = false;
};

}  // namespace ic

/*
 * Turns a mode number into a row of settings, writes them to Prefs and loads the row's scene.
 * Start shows the play object or the ad object, depending on the saved unlock. The ad path ends in
 * UnlockSuccess, which stores the unlock and then goes through TombolPlay exactly as a direct
 * press does. Awake has to run first, because it builds the key that both the unlock check and the
 * unlock write use.
 */
#include "jobs/PlayButtonManager.h"

#include <array>

#include "core/LoadingManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/services/IAnalytics.h"
#include "services/ads/RewardedAdManager.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(PlayButtonManager);

namespace {

// Rows are looked up by ModeType's number, so their order must match the enum and kNames: Night is
// 2 and picks the row starting at 21.0.
constexpr std::array<PlayButtonManager::ModeSetup, 6> kModes{{
    {"Play", "Offline", true, 9.5f, "play_normal"},
    {"Play", "Offline", false, 12.0f, "play_day"},
    {"Play", "Offline", false, 21.0f, "play_night"},
    {"Play", "Offline", false, 17.5f, "play_sunset"},
    {"Play", "Offline", false, 6.5f, "play_sunrise"},
    {"Extreme", "Extreme", false, 9.5f, "play_extreme"},
}};

// These words end up in saved keys such as "Unlock_Night"; changing one would make an unlock
// already stored under the old word go unfound.
constexpr std::array<const char*, 6> kNames{"Normal", "Day", "Night", "Sunset", "Sunrise", "Extreme"};

size_t IndexOf(PlayButtonManager::ModeType mode) {
    // A negative number wraps to a huge size_t here, so the one upper bound check covers it too.
    const auto index = static_cast<size_t>(mode);
    // A scene may hold a number outside the enum: it plays as the normal mode.
    return index < kModes.size() ? index : 0;
}

}  // namespace

const PlayButtonManager::ModeSetup& PlayButtonManager::SetupOf(ModeType mode) { return kModes[IndexOf(mode)]; }

const char* PlayButtonManager::NameOf(ModeType mode) { return kNames[IndexOf(mode)]; }

void PlayButtonManager::SaveTimeOfDay(bool isSimulated, float startTime) {
    // The flag is stored inverted: 0 for a running clock, 1 for a fixed hour.
    Prefs::SetInt("TimeCycleSetting", isSimulated ? 0 : 1);
    Prefs::SetFloat("StartTimeSetting", startTime);
}

void PlayButtonManager::Fields(FieldVisitor& f) {
    f("mode", mode);
    f("isFree", isFree);
    f("tombolPlay", tombolPlay);
    f("tombolWatchAd", tombolWatchAd);
    f("fallbackRoute", fallbackRoute);
}

bool PlayButtonManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<PlayButtonManager> actions{{"TombolPlay", &PlayButtonManager::TombolPlay},
                                                          {"TombolWatchAd", &PlayButtonManager::TombolWatchAd}};
    return actions.Invoke(*this, method, argument);
}

void PlayButtonManager::Awake() { unlockKey_ = NameOf(mode); }

void PlayButtonManager::Start() { CheckStatus(); }

bool PlayButtonManager::IsUnlocked() const {
    // Only the exact value 3 counts; a key that was never written reads as 0 and stays locked.
    return isFree || Prefs::GetInt("Unlock_" + unlockKey_, 0) == kUnlockedValue;
}

void PlayButtonManager::CheckStatus() {
    const bool unlocked = IsUnlocked();
    if (tombolPlay) tombolPlay->SetActive(unlocked);
    if (tombolWatchAd) tombolWatchAd->SetActive(!unlocked);
}

void PlayButtonManager::TombolWatchAd() {
    SoundManager::playClick();
    if (!RewardedAdManager::Instance) return;
    // The callback runs later, when the button may be gone, so it holds a Ref and tests it instead
    // of using this directly.
    Ref<PlayButtonManager> self(this);
    RewardedAdManager::Instance->ShowAd([self] {
        if (self) self->StartRoutine(self->UnlockAfterReward());
    });
}

Routine PlayButtonManager::UnlockAfterReward() {
    co_await WaitSeconds(0.1f);
    UnlockSuccess();
}

void PlayButtonManager::UnlockSuccess() {
    Prefs::SetInt("Unlock_" + unlockKey_, kUnlockedValue);
    // Saved before playing, because ExecutePlay returns early when a load is already under way and
    // would then not save the unlock.
    Prefs::Save();
    TombolPlay();
}

void PlayButtonManager::TombolPlay() {
    const ModeSetup& setup = SetupOf(mode);
    ExecutePlay(setup.sceneName, setup.gameType, setup.isSimulated, setup.startTime, setup.eventName);
}

void PlayButtonManager::ExecutePlay(const std::string& sceneName, const std::string& gameType, bool isSimulated,
                                    float startTime, const std::string& eventName) {
    // A second press while the drive loads must not start a second load.
    if (loading_) return;
    // Nothing in this class sets this back, so one button starts at most one load.
    loading_ = true;
    SoundManager::playClick();
    Prefs::SetString("GameType", gameType);
    SaveTimeOfDay(isSimulated, startTime);
    fallbackRoute.SaveUnlessDrivable();
    if (IAnalytics* analytics = FindSystem<IAnalytics>()) analytics->LogEvent(eventName);
    Prefs::Save();
    Log::Info("Loading Scene: " + sceneName);
    SceneLoading::Load(sceneName);
}

}  // namespace ic

#pragma once

#include <string>

#include "jobs/FallbackRoute.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/ui/UiAction.h"

namespace ic {

// One of the menu's play-mode buttons: starts its mode (time of day, scene),
// or, while the mode is locked, offers a rewarded ad that unlocks it for good.
class PlayButtonManager : public Component, public IUiActionTarget {
    IC_COMPONENT(PlayButtonManager)
public:
    enum class ModeType { Normal = 0, Day = 1, Night = 2, Sunset = 3, Sunrise = 4, Extreme = 5 };

    // What starting a mode writes and loads.
    struct ModeSetup {
        const char* sceneName;
        const char* gameType;
        bool isSimulated;
        float startTime;
        const char* eventName;
    };
    static const ModeSetup& SetupOf(ModeType mode);
    // The mode's name as its unlock key spells it ("Night").
    static const char* NameOf(ModeType mode);
    static constexpr int kUnlockedValue = 3;
    // The time of day the driving scene starts at: the hour, and whether the clock runs.
    static void SaveTimeOfDay(bool isSimulated, float startTime);

    ModeType mode = ModeType::Normal;
    bool isFree = false;
    Ref<SceneObject> tombolPlay;
    Ref<SceneObject> tombolWatchAd;
    // Started when the route screen has saved no route yet.
    FallbackRoute fallbackRoute;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Awake() override;
    void Start() override;

    void TombolPlay();
    void TombolWatchAd();
    void CheckStatus();
    void UnlockSuccess();
    void ExecutePlay(const std::string& sceneName, const std::string& gameType, bool isSimulated, float startTime,
                     const std::string& eventName);

    const std::string& unlockKey() const { return unlockKey_; }
    bool IsUnlocked() const;

private:
    Routine UnlockAfterReward();

    std::string unlockKey_;
    bool loading_ = false;
};

template <>
struct FieldEnum<PlayButtonManager::ModeType>
    : FieldEnumRange<PlayButtonManager::ModeType::Normal, PlayButtonManager::ModeType::Extreme> {};

}  // namespace ic

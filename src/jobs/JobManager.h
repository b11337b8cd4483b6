#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class GPSManager;
class GPSRoute;
class JourneyRouteUI;
class Text;

// Runs one trip of the driving scene: the route saved in the menu, the GPS
// pointed at its destination, the cities passed on the way, the arrival and
// the payout into the wallet, doubled by a rewarded ad.
class JobManager : public Component, public IUiActionTarget {
    IC_COMPONENT(JobManager)
public:
    Ref<GPSManager> gpsManager;
    Ref<GPSRoute> gpsRoute;
    Ref<JourneyRouteUI> journeyRouteUI;
    Ref<SceneObject> ControllPanel;
    Ref<SceneObject> FinishPanel;
    Ref<SceneObject> BackPanel;
    Ref<Text> destinationText;
    Ref<Text> finishRewardText;
    Ref<Text> currentMoneyText;
    Ref<Text> departureCityText;
    Ref<Text> destinationCityText;
    Ref<Text> currentCityText;
    Ref<Text> nextCityText;
    Ref<Text> nextCityDistanceText;
    Ref<Text> destinationDistanceText;
    Ref<Text> potentialIncomeText;
    // On the arrival panel: why a double claim could not be had.
    Ref<Text> claimNoticeText;
    Ref<SceneObject> targetPrefab;
    float finishDistance = 8.0f;
    float cityReachDistance = 30.0f;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void ClaimNormal();
    void ClaimDoubleWithAds();
    // The back panel's way to the menu.
    void TombolMenu();

    void LoadRouteFromMenu();
    void StartSelectedRoute();
    void UpdateRouteUI();
    void UpdateNextCityUI();
    std::string GetCityName(int index) const;
    void UpdateCurrentMoneyUI();
    void SpawnTargetAtDestination(Transform* destination);
    Routine WaitAndRequestPath();
    void UpdateJourneyProgress(Transform& player);
    void UpdateDistanceUI(Transform& player);
    static std::string FormatDistance(float distance);
    void OnJobFinished();
    void CloseFinishPanel();
    Transform* GetCurrentDestination() const;

    bool isJobActive() const { return isJobActive_; }
    int currentRouteIndex() const { return currentRouteIndex_; }
    int nextRouteIndex() const { return nextRouteIndex_; }
    const std::vector<std::string>& routeCities() const { return routeCities_; }
    SceneObject* currentTargetObject() const { return currentTargetObject_.get(); }

private:
    int Step() const { return departureIndex_ < destinationIndex_ ? 1 : -1; }
    void Pay(int amount);

    Ref<SceneObject> currentTargetObject_;
    int departureIndex_ = -1;
    int destinationIndex_ = -1;
    int activeReward_ = 0;
    int currentRouteIndex_ = -1;
    int nextRouteIndex_ = -1;
    std::string departureCity_;
    std::string destinationCity_;
    std::string routePath_;
    std::vector<std::string> routeCities_;
    bool isJobActive_ = false;
    // One payout per trip, however the claim buttons and the ad's late answer meet.
    bool rewardClaimed_ = false;
    bool leaving_ = false;
};

}  // namespace ic

/*
 * Takes the trip the menu saved in Prefs, follows the player along its cities and pays the income
 * once on arrival. Start loads the keys into fields, then StartSelectedRoute points the GPS,
 * places the marker and sets isJobActive_. While that flag is set, Update advances the city index,
 * refreshes the distances and tests for arrival; OnJobFinished clears it, holds the vehicle and
 * opens the finish panel. Both claim buttons share rewardClaimed_, and closing the panel opens the
 * one that leads to the menu. A trip may run up or down the city indexes, so places along it are
 * worked out as offsets from the departure.
 */
#include "jobs/JobManager.h"

#include <limits>

#include <glm/geometric.hpp>

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/LoadingManager.h"
#include "driving/GameInput.h"
#include "jobs/RoutePath.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSRoute.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdConsent.h"
#include "services/ads/RewardedAdManager.h"
#include "train/JourneyRouteUI.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(JobManager);

namespace {

// Applies to displayed distances only. finishDistance and cityReachDistance are compared in plain
// world units, so changing this factor does not move the arrival point.
constexpr float kShownMetresPerUnit = 30.0f;
constexpr const char* kArrived = "ARRIVED";

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Twice the income, stopping at the largest int rather than wrapping; the wallet saturates the sum.
int Doubled(int income) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Tested before multiplying, because signed overflow is undefined. 1073741823 still doubles to
    // 2147483646; one more returns the largest int.
    return income > kLargest / 2 ? kLargest : 2 * income;
}

}  // namespace

void JobManager::Fields(FieldVisitor& f) {
    f("gpsManager", gpsManager);
    f("gpsRoute", gpsRoute);
    f("journeyRouteUI", journeyRouteUI);
    f("ControllPanel", ControllPanel);
    f("FinishPanel", FinishPanel);
    f("BackPanel", BackPanel);
    f("destinationText", destinationText);
    f("finishRewardText", finishRewardText);
    f("currentMoneyText", currentMoneyText);
    f("departureCityText", departureCityText);
    f("destinationCityText", destinationCityText);
    f("currentCityText", currentCityText);
    f("nextCityText", nextCityText);
    f("nextCityDistanceText", nextCityDistanceText);
    f("destinationDistanceText", destinationDistanceText);
    f("potentialIncomeText", potentialIncomeText);
    f("claimNoticeText", claimNoticeText);
    f("targetPrefab", targetPrefab);
    f("finishDistance", finishDistance);
    f("cityReachDistance", cityReachDistance);
}

bool JobManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // The strings are the names the buttons send, so they must stay as they are when a method is
    // renamed.
    static const UiActionTable<JobManager> actions{{"ClaimNormal", &JobManager::ClaimNormal},
                                                   {"ClaimDoubleWithAds", &JobManager::ClaimDoubleWithAds},
                                                   {"TombolMenu", &JobManager::TombolMenu}};
    return actions.Invoke(*this, method, argument);
}

// Until a trip has set the GPS destination, the ribbon would lead to city 0
// (the manager's default); the route stays off until the trip switches it on.
void JobManager::Awake() {
    if (gpsRoute) gpsRoute->sceneObject().SetActive(false);
}

void JobManager::Start() {
    if (FinishPanel) FinishPanel->SetActive(false);
    if (BackPanel) BackPanel->SetActive(false);
    if (ControllPanel) ControllPanel->SetActive(true);
    // Must come before StartSelectedRoute, which works from the fields filled here and does not
    // read Prefs itself.
    LoadRouteFromMenu();
    StartSelectedRoute();
    UpdateCurrentMoneyUI();
}

void JobManager::LoadRouteFromMenu() {
    // The default of -1 marks a missing route, since 0 is a real city index; StartSelectedRoute
    // stops on it.
    departureIndex_ = Prefs::GetInt("Route_StartIndex", -1);
    destinationIndex_ = Prefs::GetInt("Route_FinishIndex", -1);
    activeReward_ = Prefs::GetInt("Route_PotentialIncome", 0);
    departureCity_ = Prefs::GetString("Route_StartCity", "");
    destinationCity_ = Prefs::GetString("Route_FinishCity", "");
    routePath_ = Prefs::GetString("Route_Path", "");
    // The names are in travel order, so position 0 is the departure whichever way the indexes run.
    // GetCityName relies on this.
    routeCities_ = RoutePath::Parse(routePath_);
    Log::Info("Route Departure City: " + departureCity_);
    Log::Info("Route Destination City: " + destinationCity_);
    Log::Info("Route Departure Index: " + std::to_string(departureIndex_));
    Log::Info("Route Destination Index: " + std::to_string(destinationIndex_));
    Log::Info("Route Potential Income: " + std::to_string(activeReward_));
}

void JobManager::StartSelectedRoute() {
    // Each early return in this method leaves isJobActive_ false, so Update stays idle and the GPS
    // route remains switched off as Awake left it.
    if (departureIndex_ < 0 || destinationIndex_ < 0) {
        Log::Warning("Route belum dipilih dari RouteManager.");
        return;
    }
    if (!gpsManager) {
        Log::Warning("GPSManager belum diisi di JobManager.");
        return;
    }
    // Looked up before any trip state changes, so a bad index leaves no half-started job behind.
    Transform* destination = gpsManager->GetDestination(destinationIndex_);
    if (!destination) {
        Log::Warning("Destination tidak ditemukan dari GPSManager. Index: " + std::to_string(destinationIndex_));
        return;
    }
    currentRouteIndex_ = departureIndex_;
    // One index towards the destination: a trip from 2 to 5 heads for 3 first, one from 5 to 2
    // heads for 4.
    nextRouteIndex_ = departureIndex_ + Step();
    gpsManager->SetDestination(destinationIndex_);
    isJobActive_ = true;
    UpdateRouteUI();
    UpdateNextCityUI();
    SpawnTargetAtDestination(destination);
    if (gpsRoute) {
        // Awake switched this object off; it is on again before the delayed path request reaches
        // it.
        gpsRoute->sceneObject().SetActive(true);
        StartRoutine(WaitAndRequestPath());
    }
    Log::Info("Route Active: " + routePath_);
}

// Asks for the path a tenth of a second after the trip starts instead of in the same call. The
// reference is tested again after the wait because the route may have gone in the meantime. The
// old route is cleared before the new one is requested.
Routine JobManager::WaitAndRequestPath() {
    co_await WaitSeconds(0.1f);
    if (!gpsRoute) co_return;
    gpsRoute->ClearRoute();
    gpsRoute->RequestPath();
}

void JobManager::SpawnTargetAtDestination(Transform* destination) {
    if (!targetPrefab || !destination) return;
    // One marker at a time: an earlier one goes before its replacement is made.
    if (currentTargetObject_) Destroy(currentTargetObject_.get());
    SceneObject* marker = Instantiate(*targetPrefab, destination->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The marker may be a hidden object of the scene rather than a stored template.
    marker->SetActive(true);
    currentTargetObject_ = marker;
}

std::string JobManager::GetCityName(int index) const {
    // The two ends use their own saved names, so they are known even when the path is empty.
    // Cities between them are found by distance from the departure: on a trip from 5 to 2, index 4
    // has offset 1 and takes the second name of the path. An index outside the path gives an empty
    // string.
    if (index == departureIndex_) return departureCity_;
    if (index == destinationIndex_) return destinationCity_;
    if (routeCities_.empty()) return {};
    const int offset = departureIndex_ < destinationIndex_ ? index - departureIndex_ : departureIndex_ - index;
    if (offset >= 0 && offset < static_cast<int>(routeCities_.size())) return routeCities_[static_cast<size_t>(offset)];
    return {};
}

Transform* JobManager::GetCurrentDestination() const {
    // Reads the manager's own index rather than destinationIndex_, so arrival is measured against
    // the place the GPS currently points to.
    return gpsManager ? gpsManager->GetDestination(gpsManager->currentDestinationIndex) : nullptr;
}

void JobManager::Update() {
    if (!isJobActive_ || !gpsManager) return;
    Transform* player = gpsManager->Player ? &gpsManager->Player->transform() : nullptr;
    Transform* destination = GetCurrentDestination();
    if (!player || !destination) return;
    // Order matters here. Progress goes first so that the distance label already refers to the
    // newly chosen next city, and the arrival test goes last so that the closing texts of
    // OnJobFinished are not overwritten by this frame's distances.
    UpdateJourneyProgress(*player);
    UpdateDistanceUI(*player);
    if (glm::distance(player->position(), destination->position()) <= finishDistance) OnJobFinished();
}

void JobManager::UpdateJourneyProgress(Transform& player) {
    if (nextRouteIndex_ < 0) return;
    Transform* city = gpsManager->GetDestination(nextRouteIndex_);
    // Only the next city is tested, so cities are passed in order and at most one per call.
    if (!city || glm::distance(player.position(), city->position()) > cityReachDistance) return;
    currentRouteIndex_ = nextRouteIndex_;
    if (journeyRouteUI) {
        // The progress display counts stations from the departure, not by city index: on a trip
        // from 5 to 2, reaching city 3 is station 2.
        journeyRouteUI->SetCurrentStation(departureIndex_ < destinationIndex_ ? currentRouteIndex_ - departureIndex_
                                                                               : departureIndex_ - currentRouteIndex_);
    }
    SetText(currentCityText, GetCityName(currentRouteIndex_));
    if (currentRouteIndex_ != destinationIndex_) {
        nextRouteIndex_ += Step();
        UpdateNextCityUI();
    } else {
        // Reaching the destination city does not end the job. With the default distances this
        // happens at 30 units and the finish at 8; in between, -1 stops further city tests and
        // blanks the next-city distance.
        nextRouteIndex_ = -1;
        SetText(nextCityText, kArrived);
    }
}

void JobManager::UpdateDistanceUI(Transform& player) {
    Transform* next = nextRouteIndex_ >= 0 ? gpsManager->GetDestination(nextRouteIndex_) : nullptr;
    SetText(nextCityDistanceText, next ? FormatDistance(glm::distance(player.position(), next->position())) : "");
    Transform* destination = gpsManager->GetDestination(destinationIndex_);
    SetText(destinationDistanceText,
            destination ? FormatDistance(glm::distance(player.position(), destination->position())) : "");
}

std::string JobManager::FormatDistance(float distance) {
    const float metres = distance * kShownMetresPerUnit;
    // 33 units are 990 metres and stay in metres; 34 units are 1020 metres and switch to
    // kilometres with one decimal.
    if (metres >= 1000.0f) return NumberFormat::Format(metres / 1000.0f, "0.0") + " km";
    return NumberFormat::Format(metres, "0") + " m";
}

void JobManager::UpdateRouteUI() {
    const std::string income = NumberFormat::Format(activeReward_, "N0");
    SetText(departureCityText, departureCity_);
    SetText(destinationCityText, destinationCity_);
    // Needs currentRouteIndex_ to be set already, which is why StartSelectedRoute assigns the
    // indexes before calling this.
    SetText(currentCityText, GetCityName(currentRouteIndex_));
    SetText(potentialIncomeText, income);
    SetText(destinationText, departureCity_ + " \u2192 " + destinationCity_ + "\nPotential Income: " + income);
}

// A negative index means there is no next city and blanks the label; the arrival word is written
// by the callers that detect arrival.
void JobManager::UpdateNextCityUI() { SetText(nextCityText, nextRouteIndex_ < 0 ? "" : GetCityName(nextRouteIndex_)); }

void JobManager::UpdateCurrentMoneyUI() {
    if (!currentMoneyText) return;
    currentMoneyText->text = CurrencyManager::Instance ? NumberFormat::Format(CurrencyManager::Instance->GetMoney(), "N0") : "0";
}

void JobManager::OnJobFinished() {
    // Cleared first because Update would otherwise find the player still within range on the next
    // frame and finish the trip again.
    isJobActive_ = false;
    SetText(currentCityText, destinationCity_);
    SetText(nextCityText, kArrived);
    SetText(nextCityDistanceText, "");
    SetText(destinationDistanceText, "0 m");
    if (gpsRoute) {
        gpsRoute->ClearRoute();
        gpsRoute->sceneObject().SetActive(false);
    }
    if (currentTargetObject_) Destroy(currentTargetObject_.get());
    // Emptied at once so that currentTargetObject() answers null from here on, whenever the
    // destruction itself takes effect.
    currentTargetObject_ = nullptr;
    if (ControllPanel) ControllPanel->SetActive(false);
    // The controls are gone with their panel: the vehicle is held on its brakes.
    GameInput::ResetAll();
    // Set after the reset, so that the reset cannot undo the brakes.
    GameInput::VehicleBrake(1.0f);
    GameInput::VehicleHandbrake(1.0f);
    if (GameManager* game = FindObjectOfType<GameManager>()) game->EndDrive();
    if (FinishPanel) FinishPanel->SetActive(true);
    SetText(finishRewardText, NumberFormat::Format(activeReward_, "N0"));
    SetText(claimNoticeText, "");
    UpdateCurrentMoneyUI();
}

void JobManager::Pay(int amount) {
    // Callers must have checked that the wallet exists, as it is used here without a test. The
    // flag is set even for an income of zero or less: that trip counts as claimed although no
    // money is added.
    rewardClaimed_ = true;
    if (amount > 0) CurrencyManager::Instance->AddMoney(amount);
    UpdateCurrentMoneyUI();
}

void JobManager::ClaimNormal() {
    SoundManager::playClick();
    if (rewardClaimed_) return;
    // Without a wallet nothing is paid and rewardClaimed_ stays false, but the panel still closes
    // so the player can move on to the menu.
    if (CurrencyManager::Instance) Pay(activeReward_);
    CloseFinishPanel();
}

void JobManager::ClaimDoubleWithAds() {
    SoundManager::playClick();
    if (!CurrencyManager::Instance || rewardClaimed_) return;
    // The panel stays open either way: it tells the player why the button paid nothing.
    if (!RewardedAdManager::Instance) {
        SetText(claimNoticeText, "Ads are not available, so the reward cannot be doubled.");
        return;
    }
    if (CurrentAdConsent() == AdConsent::Refused) {
        SetText(claimNoticeText, "Ads are turned off, so the reward cannot be doubled.");
        return;
    }
    // The callback may run long after this call, when this component could be gone. It therefore
    // holds a reference it can test instead of a bare this pointer.
    Ref<JobManager> self(this);
    // The payout happens in the callback; the returned flag only picks the notice. Until the
    // callback runs, rewardClaimed_ is still false and the normal claim remains open. Whichever
    // comes first pays, and the other finds the flag set.
    const bool shown = RewardedAdManager::Instance->ShowAd([self] {
        // The player may have claimed normally while the ad played, or the wallet gone with its scene.
        if (!self || self->rewardClaimed_ || !CurrencyManager::Instance) return;
        self->Pay(Doubled(self->activeReward_));
        self->CloseFinishPanel();
    });
    SetText(claimNoticeText, shown ? "" : "No ad is ready yet. Try again in a moment.");
}

void JobManager::CloseFinishPanel() {
    if (FinishPanel) FinishPanel->SetActive(false);
    // This panel holds the way back to the menu, so both claims have to end here.
    if (BackPanel) BackPanel->SetActive(true);
    SetText(destinationText, "TRIP COMPLETED");
    UpdateCurrentMoneyUI();
}

void JobManager::TombolMenu() {
    // A second press while the menu loads must not start a second load.
    if (leaving_) return;
    // Nothing in this class clears the flag again, so one press is honoured for the life of the
    // component.
    leaving_ = true;
    SoundManager::playClick();
    Log::Info("Loading Scene: Menu");
    SceneLoading::LoadMenu();
}

}  // namespace ic

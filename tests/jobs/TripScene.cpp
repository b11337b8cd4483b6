/*
 * Builds a small driving scene and runs its first frame, so that a test can move the car and look
 * at what the trip does. The options become saved route entries that the headless game starts
 * with; then come the road, the cities, the car and the GPS manager, and after them the optional
 * wallet and ads. The job manager is switched on last, when its references are set. From there the
 * test drives the scene by moving the car, one frame for each move.
 */
#include "jobs/TripScene.h"

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "jobs/JobManager.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSRoute.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/ads/RewardedAdManager.h"
#include "train/JourneyRouteUI.h"

namespace ic::test {

std::vector<PrefsEntry> TripScene::SavedRoute(const TripOptions& options) {
    std::vector<PrefsEntry> saved{{"Route_PotentialIncome", options.income}};
    // With either end absent only the income is saved, as if no route had been picked.
    if (!options.start || !options.finish) return saved;
    const int start = *options.start;
    const int finish = *options.finish;
    std::string path;
    const int step = start < finish ? 1 : -1;
    // The loop has no condition because it must add the finish before it stops, in either
    // direction: 2 to 5 gives "City2|City3|City4|City5", 5 to 3 gives "City5|City4|City3". Equal
    // ends give a single name, since the break comes on the first pass.
    for (int i = start;; i += step) {
        path += (i == start ? "" : "|") + std::string("City") + std::to_string(i);
        if (i == finish) break;
    }
    saved.insert(saved.end(), {{"Route_StartIndex", start},
                               {"Route_FinishIndex", finish},
                               {"Route_StartCity", "City" + std::to_string(start)},
                               {"Route_FinishCity", "City" + std::to_string(finish)},
                               {"Route_Path", path}});
    return saved;
}

// SavedRoute is static and reads the parameter: game is declared before options_, so it is built
// while options_ is still uninitialised.
TripScene::TripScene(TripOptions options) : game({.prefs = SavedRoute(options)}), options_(options) {
    // The road first: the GPS manager gathers the nodes that exist when it wakes.
    SceneObject* road = SceneObject::Create("GPS");
    GPSNode* previous = nullptr;
    // Nodes stand at 0, 25, ... 600, 25 in all, so every fourth one lies on a city and four
    // two-way links span each gap.
    for (int x = 0; x <= 100 * (kCities - 1); x += 25) {
        SceneObject* node = SceneObject::Create("Node" + std::to_string(x), &road->transform());
        node->transform().SetPosition({static_cast<float>(x), 0.0f, 0.0f});
        auto* gpsNode = node->AddComponent<GPSNode>();
        if (previous) previous->ConnectTo(gpsNode, true);
        previous = gpsNode;
    }
    SceneObject* ribbon = SceneObject::Create("GPSRoute");
    ribbon->AddComponent<MeshFilter>();
    ribbon->AddComponent<MeshRenderer>();
    route = ribbon->AddComponent<GPSRoute>();

    // The game manager only lends its city list here: it never wakes.
    SceneObject* managerHolder = SceneObject::Create("GameManager");
    managerHolder->SetActive(false);
    auto* manager = managerHolder->AddComponent<GameManager>();
    for (int i = 0; i < kCities; ++i) {
        SceneObject* city = SceneObject::Create("City" + std::to_string(i));
        city->transform().SetPosition(CityPosition(i));
        const bool missing = options.missingCity && *options.missingCity == i;
        // A missing city leaves an empty entry instead of being skipped, so later cities keep the
        // index that the saved route uses.
        manager->citySpawnPoints.emplace_back(missing ? nullptr : &city->transform());
    }

    car = SceneObject::Create("Car");
    car->SetTag("Player");
    car->transform().SetPosition(CityPosition(options.start.value_or(0)));
    auto* gps = SceneObject::Create("GPSManager")->AddComponent<GPSManager>();
    gps->citySpawnPoints = manager->citySpawnPoints;
    gps->Player = car;

    if (options.wallet) {
        wallet = SceneObject::Create("Wallet")->AddComponent<CurrencyManager>();
    }
    if (options.rewardedAds) ads = SceneObject::Create("RewardedAds")->AddComponent<RewardedAdManager>();

    marker = SceneObject::Create("Marker");
    marker->SetActive(false);
    Transform& canvas = UiBuilder::MakeCanvas("DrivingCanvas").transform();
    controls = SceneObject::Create("ControlPanel", &canvas);
    controls->SetActive(false);
    finishPanel = SceneObject::Create("FinishPanel", &canvas);
    backPanel = SceneObject::Create("BackPanel", &canvas);

    SceneObject* jobHolder = SceneObject::Create("JobManager");
    // Kept inactive while its fields are filled, so that the manager does not wake before its
    // references are set.
    jobHolder->SetActive(false);
    job = jobHolder->AddComponent<JobManager>();
    // Without the link the GPS manager still exists in the scene; only the job's reference to it
    // is left unset.
    if (options.gpsLinked) job->gpsManager = gps;
    job->gpsRoute = route;
    job->ControllPanel = controls;
    job->FinishPanel = finishPanel;
    job->BackPanel = backPanel;
    job->targetPrefab = marker;
    journey = SceneObject::Create("JourneyRoute", &canvas)->AddComponent<JourneyRouteUI>();
    job->journeyRouteUI = journey;
    // The list holds the addresses of the job's own fields, so the loop assigns a separate label
    // to each of them.
    for (Ref<Text>* label : {&job->destinationText, &job->finishRewardText, &job->currentMoneyText, &job->departureCityText,
                             &job->destinationCityText, &job->currentCityText, &job->nextCityText,
                             &job->nextCityDistanceText, &job->destinationDistanceText, &job->potentialIncomeText,
                             &job->claimNoticeText}) {
        *label = &UiBuilder::MakeLabel(canvas, "Label", "", 20);
    }
    jobHolder->SetActive(true);
    game.Step();
}

void TripScene::MoveCarTo(const glm::vec3& position) {
    car->transform().SetPosition(position);
    game.Step();
}

// A trip without a finish takes the car to City0; the default finish of 5 takes it to x = 500.
void TripScene::Arrive() { MoveCarTo(CityPosition(options_.finish.value_or(0))); }

int TripScene::Money() const { return wallet ? wallet->GetMoney() : 0; }

}  // namespace ic::test

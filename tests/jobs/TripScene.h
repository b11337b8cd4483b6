#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "support/HeadlessGame.h"

namespace ic {
class CurrencyManager;
class GPSRoute;
class JobManager;
class JourneyRouteUI;
class RewardedAdManager;
}  // namespace ic

namespace ic::test {

struct TripOptions {
    // No value: the route screen saved nothing.
    std::optional<int> start = 2;
    std::optional<int> finish = 5;
    int income = 1500;
    // A city on the list whose spawn point the scene lacks.
    std::optional<int> missingCity;
    bool gpsLinked = true;
    bool wallet = true;
    bool rewardedAds = false;
};

// A driving scene in miniature for one trip: seven cities 100 units apart along +X
// ("City0".."City6", the saved path naming them), a road of GPS nodes through them
// with its route ribbon, the car at the departure, the trip's labels and panels.
class TripScene {
public:
    static constexpr int kCities = 7;
    static glm::vec3 CityPosition(int index) { return {100.0f * static_cast<float>(index), 0.0f, 0.0f}; }

    explicit TripScene(TripOptions options = {});

    // The car stands here for the next frame.
    void MoveCarTo(const glm::vec3& position);
    void Arrive();
    // The wallet's balance, 0 without one.
    int Money() const;

    HeadlessGame game;
    JobManager* job = nullptr;
    JourneyRouteUI* journey = nullptr;
    GPSRoute* route = nullptr;
    CurrencyManager* wallet = nullptr;
    RewardedAdManager* ads = nullptr;
    SceneObject* car = nullptr;
    SceneObject* controls = nullptr;
    SceneObject* finishPanel = nullptr;
    SceneObject* backPanel = nullptr;
    SceneObject* marker = nullptr;

private:
    static std::vector<PrefsEntry> SavedRoute(const TripOptions& options);
    TripOptions options_;
};

}  // namespace ic::test

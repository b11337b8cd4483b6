#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/world/GpsChains.h"
#include "tools/world/RoadBuilds.h"

#include "tools/world/WorldPlan.h"

namespace ic {
class Transform;
}

namespace ic::author {

// Builds a planned world into the scene being authored: roads, city streets,
// ground and river, buildings, parks and a depot, street lamps, station sites,
// GPS chains, traffic lanes, cinematic camera posts and the city spawn points.
class WorldBuilder {
public:
    struct Result {
        std::vector<Transform*> citySpawnPoints;  // in city index order
        int gpsNodes = 0;
        int lanes = 0;
        float roadLength = 0.0f;
        // Roads the builders could not make meet their neighbours; the world is unusable.
        std::vector<std::string> problems;
    };

    explicit WorldBuilder(const WorldPlan& plan) : plan_(plan) {}
    Result Build();

private:
    void BuildCity(int city, Transform& world);
    void BuildStretch(int stretch, Transform& world);
    void AddRoad(const WorldPlan::Road& road, RoadBuilds::Kind kind, Transform& parent, int seed);
    void AddCinematicPoints(int city, Transform& parent);
    Transform* AddSpawnPoint(int city, Transform& parent);

    const WorldPlan& plan_;
    std::optional<GpsChains> gps_;
    Transform* lanes_ = nullptr;
    Result result_;
};

}  // namespace ic::author

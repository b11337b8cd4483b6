#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace ic::author {

// content/World.json read and laid out: where the cities are and the control
// points of every road, before any builder runs. Deterministic: the same file
// gives the same world.
struct WorldPlan {
    struct City {
        std::string name;
        glm::vec3 centre{0.0f};
    };
    struct Stretch {
        float bend = 0.0f;  // sideways swing of the middle, world units (+x)
        float hill = 0.0f;  // height of the middle above the cities
        bool river = false;  // a river crosses the middle, under a bridge
    };
    struct Variant {
        float roadWidth = 10.0f;
        float streetWidth = 8.0f;
        float maxIncline = 5.0f;
        float hillScale = 1.0f;
        float bendScale = 1.0f;
        float terrainAmplitude = 35.0f;
        float terrainRoughness = 0.37f;
        float laneSpacing = 5.0f;
    };
    // One road to build: its name and control points in driving order (city index order).
    struct Road {
        std::string name;
        std::vector<glm::vec3> points;
        float width = 10.0f;
        bool highway = false;  // with terrain slopes and walls
    };

    static constexpr float kCityLength = 325.0f;  // 13 ground cells along the main street
    static constexpr float kCityWidth = 425.0f;   // 17 cells across, as wide as the highway's terrain
    static constexpr float kBlockDepth = 120.0f;  // main street to back street
    static constexpr float kCrossStreetOffset = 70.0f;
    static constexpr float kRiverStripLength = 150.0f;
    // The city names, one a line in index order, for the route screen.
    static constexpr const char* kCityListResource = "CityList.txt";

    std::vector<City> cities;
    std::vector<Stretch> stretches;  // stretch i runs from city i to city i + 1
    Variant variant;

    // Reads the file and picks the variant; a message in *error when it cannot.
    static std::optional<WorldPlan> Load(const std::string& jsonText, const std::string& variantName, std::string* error);

    // The highway pieces between two cities: one, or two around the river's bridge.
    std::vector<Road> HighwayPieces(int stretch) const;
    // The bridge of a river stretch, as a road of its own.
    std::optional<Road> Bridge(int stretch) const;
    // Where the river crosses a stretch (the bridge's middle).
    glm::vec3 RiverCrossing(int stretch) const;
    // A city's main street pieces (entry to first junction, between the junctions,
    // second junction to exit), cross streets and back streets.
    std::vector<Road> CityStreets(int city) const;

    glm::vec3 CityEntry(int city) const;
    glm::vec3 CityExit(int city) const;
    std::string CityListText() const;
};

}  // namespace ic::author

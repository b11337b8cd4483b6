#include "tools/world/WorldBuilder.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "driving/CinematicNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/world/Buildings.h"
#include "tools/world/GpsChains.h"
#include "tools/world/Polyline.h"
#include "tools/world/RoadBuilds.h"
#include "tools/world/StreetLamps.h"
#include "tools/world/TrafficLanes.h"
#include "tools/world/WorldGround.h"
#include "tools/world/WorldLooks.h"

namespace ic::author {
namespace {

constexpr float kRailOffset = 36.0f;  // the railway runs on the shelf right of the highway
constexpr float kPavement = 2.5f;

// Deterministic on every platform: raw engine output scaled by hand.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    // The remainder runs from 0 to 999999, so both a and b can come up; 500000 in Range(12, 22)
    // gives about 17. The standard fixes the output of mt19937 but not that of its distributions.
    float Range(float a, float b) { return a + (b - a) * static_cast<float>(engine_() % 1000000u) / 999999.0f; }

private:
    std::mt19937 engine_;
};

SceneObject* Solid(Transform& parent, const std::string& name, const char* material, const glm::vec3& at, const glm::vec3& size) {
    SceneObject* box = AddVisual(parent, name, "Meshes/Cube", material, at, size);
    box->AddComponent<BoxCollider>();
    box->GetComponent<MeshRenderer>()->isStatic = true;
    return box;
}

// A row of buildings along z between z0 and z1, fronts at x = front, reaching outwards (side ±1).
void BuildingRow(Buildings& buildings, Dice& dice, float x, float front, int side, float z0, float z1, float minDepth,
                 float maxDepth, float tall) {
    // Draws follow a fixed order (start, then width, depth, height and gap) from dice shared by
    // the city's rows, so one draw more or less here changes the rows that come after.
    float z = z0 + dice.Range(0.0f, 4.0f);
    while (true) {
        const float width = dice.Range(12.0f, 22.0f);
        // A building that would stick out past z1 ends the row, so a short span may stay empty.
        if (z + width > z1) break;
        const float depth = dice.Range(minDepth, maxDepth);
        const float height = dice.Range(7.0f, tall);
        // Keeps the front wall on its line whatever the depth: x = 0, front = 10, side = -1 and
        // depth 16 give cx = -18, a box from -26 to -10.
        const float cx = x + side * (front + depth / 2);
        buildings.Add({{cx, 0.0f, z + width / 2}, {depth, height, width}});
        z += width + dice.Range(3.0f, 7.0f);
    }
}

}  // namespace

WorldBuilder::Result WorldBuilder::Build() {
    SceneObject* world = AddGroup("World");
    gps_.emplace(AddGroup("GPS")->transform());
    lanes_ = &AddGroup("Traffic")->transform();
    for (int city = 0; city < static_cast<int>(plan_.cities.size()); ++city) BuildCity(city, world->transform());
    for (int stretch = 0; stretch < static_cast<int>(plan_.stretches.size()); ++stretch) BuildStretch(stretch, world->transform());
    gps_->Connect();
    result_.gpsNodes = gps_->nodeCount();
    return result_;
}

void WorldBuilder::AddRoad(const WorldPlan::Road& road, RoadBuilds::Kind kind, Transform& parent, int seed) {
    const std::vector<glm::vec3> centre = RoadBuilds::Build(parent, road, kind, plan_.variant, seed);
    // The grade limit may keep a road from reaching its last control point's height:
    // it would end in a step where it meets the next road.
    const float raise = RoadBuilds::RaiseOf(kind);
    // The size test comes first so that back() is not called on an empty line. The surface lies
    // raise above the plan: a planned end at 0, a raise of 0.1 and a built end at 0.5 leave a step
    // of 0.4, which is reported. Building goes on regardless.
    if (centre.size() < 2 || std::abs(centre.back().y - raise - road.points.back().y) > 0.3f) {
        result_.problems.push_back(road.name + " does not come down to its end (grade limit too tight for its hill)");
    }
    result_.roadLength += Polyline(centre).length();
    gps_->AddChain(road.name, centre);
    // Roads under 9 m get a spacing scaled to their width: 2.7 m on a 6 m street.
    AddTrafficLanes(*lanes_, road.name, centre, road.width >= 9.0f ? plan_.variant.laneSpacing : road.width * 0.45f);
    result_.lanes += 2;
}

// Camera posts along a city's main street, on alternating sides: over the verge
// between pavement and house fronts, clear of the lamps, high enough to look over
// passing traffic.
void WorldBuilder::AddCinematicPoints(int city, Transform& parent) {
    constexpr glm::vec3 kPosts[] = {{8.0f, 5.0f, -40.0f}, {-8.0f, 5.0f, 45.0f}, {8.0f, 5.0f, 135.0f}, {-8.0f, 5.0f, -135.0f}};
    SceneObject* group = SceneObject::Create("CinematicPoints", &parent);
    int number = city * static_cast<int>(std::size(kPosts));
    for (const glm::vec3& post : kPosts) {
        SceneObject* point = SceneObject::Create("Cinematic " + std::to_string(++number), &group->transform());
        point->SetTag("Cinematic");
        point->transform().SetPosition(plan_.cities[city].centre + post);
        point->AddComponent<CinematicNode>();
    }
}

Transform* WorldBuilder::AddSpawnPoint(int city, Transform& parent) {
    const glm::vec3 c = plan_.cities[city].centre;
    SceneObject* spawn = SceneObject::Create("City_" + plan_.cities[city].name, &parent);
    spawn->transform().SetPosition(c + glm::vec3(0.0f, 0.3f, 0.0f));
    // "Right" heads for the next city (+z) in the right-hand lane, "Left" for the previous one.
    const float lane = plan_.variant.laneSpacing / 2;
    SceneObject* right = SceneObject::Create("Right", &spawn->transform());
    right->transform().SetLocalPosition({lane, 0.0f, 0.0f});
    SceneObject* left = SceneObject::Create("Left", &spawn->transform());
    left->transform().SetLocalPosition({-lane, 0.0f, 0.0f});
    left->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return &spawn->transform();
}

void WorldBuilder::BuildCity(int city, Transform& world) {
    const WorldPlan::City& info = plan_.cities[city];
    const glm::vec3 c = info.centre;
    SceneObject* group = SceneObject::Create("City_" + std::to_string(city) + "_" + info.name, &world);
    Transform& t = group->transform();

    const std::vector<WorldPlan::Road> streets = plan_.CityStreets(city);
    for (size_t i = 0; i < streets.size(); ++i) {
        const auto kind = i < 3 ? RoadBuilds::Kind::MainStreet : i < 7 ? RoadBuilds::Kind::SideStreet : RoadBuilds::Kind::BackStreet;
        AddRoad(streets[i], kind, t, city * 16 + static_cast<int>(i));
    }
    WorldGround::AddCityGround(t, "Ground", c, WorldPlan::kCityWidth, WorldPlan::kCityLength);

    // Buildings: rows along the main street, along the back streets inside and outside the grid.
    Dice dice(0x1C17u + 977u * static_cast<uint32_t>(city));
    Buildings buildings;
    const float half = WorldPlan::kCityLength / 2;
    const float mainFront = plan_.variant.roadWidth / 2 + kPavement + 3.0f;
    const float crossGap = plan_.variant.streetWidth / 2 + kPavement + 3.0f;
    const float j = WorldPlan::kCrossStreetOffset;
    const float back = WorldPlan::kBlockDepth;
    const float backFront = plan_.variant.streetWidth / 2 + kPavement + 3.0f;
    for (const auto& [z0, z1] : {std::pair{-half + 8, -j - crossGap}, {-j + crossGap, j - crossGap}, {j + crossGap, half - 8}}) {
        BuildingRow(buildings, dice, c.x, mainFront, -1, c.z + z0, c.z + z1, 12.0f, 20.0f, 32.0f);
        // The right-hand row stops short of the railway.
        BuildingRow(buildings, dice, c.x, mainFront, 1, c.z + z0, c.z + z1, 10.0f, kRailOffset - mainFront - 6.0f, 26.0f);
    }
    BuildingRow(buildings, dice, c.x - back, backFront, 1, c.z - j + crossGap, c.z + j - crossGap, 10.0f, 14.0f, 18.0f);
    BuildingRow(buildings, dice, c.x + back, backFront, -1, c.z - j + crossGap, c.z + j - crossGap, 10.0f, 14.0f, 18.0f);
    BuildingRow(buildings, dice, c.x - back, backFront, -1, c.z - j - 40, c.z + j + 40, 12.0f, 24.0f, 22.0f);
    BuildingRow(buildings, dice, c.x + back, backFront, 1, c.z - j - 40, c.z + j + 40, 12.0f, 24.0f, 22.0f);
    buildings.Build(t, "Buildings");

    // A park in the left-hand block, with gates towards both cross streets.
    const float px0 = c.x - back + backFront + 16.0f, px1 = c.x - mainFront - 22.0f;
    const float pz0 = c.z - j + crossGap, pz1 = c.z + j - crossGap;
    WorldGround::AddArea(t, "Park", {{px0, 0, pz0}, {px1, 0, pz0}, {px1, 0, pz1}, {px0, 0, pz1}}, {{0, 1}, {2, 3}}, true);

    // Street lamps on both pavements of the main street, staggered.
    SceneObject* lamps = SceneObject::Create("StreetLamps", &t);
    const float lampX = plan_.variant.roadWidth / 2 + 1.2f;
    for (float z = -half + 12.0f; z < half - 6.0f; z += 36.0f) {
        if (std::abs(std::abs(z) - j) < crossGap) continue;
        AddStreetLamp(lamps->transform(), c + glm::vec3(-lampX, 0.0f, z), {1, 0, 0});
        AddStreetLamp(lamps->transform(), c + glm::vec3(lampX, 0.0f, z + 18.0f), {-1, 0, 0});
    }

    // The station site beside the railway; the rail itself comes with the train mode.
    SceneObject* station = SceneObject::Create("Station_" + info.name, &t);
    station->SetTag("Station");
    station->transform().SetPosition(c + glm::vec3(kRailOffset + 7.5f, 0.0f, 0.0f));
    Solid(station->transform(), "Platform", WorldLooks::kConcrete, {0.0f, 0.45f, 0.0f}, {6.0f, 0.9f, 90.0f});
    Solid(station->transform(), "Shelter", WorldLooks::kMetal, {1.5f, 3.4f, 0.0f}, {2.5f, 0.2f, 24.0f});
    SceneObject* railway = SceneObject::Create("RailCorridor", &t);
    railway->transform().SetPosition(c + glm::vec3(kRailOffset, 0.0f, 0.0f));

    if (city == 0) {
        // The depot where the trips begin: a fenced yard off the right-hand back street.
        const float dx = c.x + back + backFront + 30.0f;
        WorldGround::AddArea(t, "Depot", {{dx, 0, c.z - 60}, {dx + 60, 0, c.z - 60}, {dx + 60, 0, c.z + 20}, {dx, 0, c.z + 20}},
                             {{3, 0}}, false);
    }
    AddCinematicPoints(city, t);
    result_.citySpawnPoints.push_back(AddSpawnPoint(city, t));
}

void WorldBuilder::BuildStretch(int stretch, Transform& world) {
    SceneObject* group = SceneObject::Create("Highway_" + std::to_string(stretch + 1), &world);
    Transform& t = group->transform();
    const std::vector<WorldPlan::Road> pieces = plan_.HighwayPieces(stretch);
    for (size_t i = 0; i < pieces.size(); ++i) {
        AddRoad(pieces[i], RoadBuilds::Kind::Highway, t, stretch * 2 + static_cast<int>(i));
    }
    const std::optional<WorldPlan::Road> bridge = plan_.Bridge(stretch);
    if (!bridge) return;
    AddRoad(*bridge, RoadBuilds::Kind::Bridge, t, stretch);
    const glm::vec3 c = plan_.RiverCrossing(stretch);
    // The strip's width runs along the road and equals the bridge's length, both centred on the
    // crossing, so they begin and end together.
    WorldGround::AddRiverStrip(t, "River", c, WorldPlan::kRiverStripLength, WorldPlan::kCityWidth);
    // Deck, parapets and piers over the trench.
    SceneObject* span = SceneObject::Create("BridgeSpan", &t);
    span->transform().SetPosition(c);
    const float w = bridge->width;
    // Spans heights -1.2 to 0.1 and is 1.2 m wider than the road on either side, which carries the
    // parapets at w / 2 + 1.
    Solid(span->transform(), "Deck", WorldLooks::kConcrete, {0.0f, -0.55f, 0.0f}, {w + 2.4f, 1.3f, 64.0f});
    for (const float side : {-1.0f, 1.0f}) {
        Solid(span->transform(), side < 0 ? "ParapetLeft" : "ParapetRight", WorldLooks::kMetal,
              {side * (w / 2 + 1.0f), 0.75f, 0.0f}, {0.3f, 1.1f, 64.0f});
    }
    for (const float z : {-14.0f, 14.0f}) {
        // Reaches from -4.1 to -1.1, so a pier overlaps the deck above and the river bed at -4 by
        // 0.1 m each.
        Solid(span->transform(), z < 0 ? "PierSouth" : "PierNorth", WorldLooks::kConcrete, {0.0f, -2.6f, z}, {w, 3.0f, 2.0f});
    }
}

}  // namespace ic::author

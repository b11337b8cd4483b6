/*
 * Turns the world's JSON text into city centres, stretches and one variant, then derives every
 * road's control points from them. Load does the checking; the other methods are const, take an
 * index without testing it and rely on stretch i having cities i and i + 1. City entries and exits
 * are the shared anchors: highways, main streets and river crossings are all computed from them,
 * so neighbouring roads end on the same points.
 */
#include "tools/world/WorldPlan.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace ic::author {
namespace {

using nlohmann::json;

constexpr float kPi = 3.14159265f;
constexpr float kStraightOut = 90.0f;   // the highway leaves and enters a city straight along z
// Length of the straight run up to each river bank; it also counts towards the minimum distance
// between cities, river or not.
constexpr float kBridgeApproach = 120.0f;

// A missing key and a value of the wrong type both give the fallback without an error, so a width
// written as "12" in quotes is ignored.
float Number(const json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

// Writes to error only on failure, and without a null test, so callers must pass a valid pointer.
std::optional<WorldPlan> WorldPlan::Load(const std::string& jsonText, const std::string& variantName, std::string* error) {
    // The false argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    WorldPlan plan;
    for (const json& c : doc.value("cities", json::array())) {
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
            *error = "every city needs a name";
            return std::nullopt;
        }
        // Height is fixed at 0, which puts all cities on one level; a "y" in the file has no
        // effect.
        plan.cities.push_back({c["name"].get<std::string>(), {Number(c, "x", 0.0f), 0.0f, Number(c, "z", 0.0f)}});
    }
    for (const json& s : doc.value("stretches", json::array())) {
        plan.stretches.push_back({Number(s, "bend", 0.0f), Number(s, "hill", 0.0f), s.value("river", false)});
    }
    // Later methods index cities[stretch + 1] unchecked, so this count must hold: three cities
    // need exactly two stretches.
    if (plan.cities.size() < 2 || plan.stretches.size() + 1 != plan.cities.size()) {
        *error = "needs at least two cities and one stretch between each pair";
        return std::nullopt;
    }
    for (size_t i = 1; i < plan.cities.size(); ++i) {
        // The minimum is 325 + 2 * (90 + 120) = 745 from centre to centre along z. It also forces
        // cities to be listed in order of rising z, since a city behind its predecessor gives a
        // negative distance. Sideways distance in x doesn't count.
        if (plan.cities[i].centre.z - plan.cities[i - 1].centre.z < kCityLength + 2 * (kStraightOut + kBridgeApproach)) {
            *error = "city \"" + plan.cities[i].name + "\" is too close to the city before it";
            return std::nullopt;
        }
    }
    const json variants = doc.value("variants", json::object());
    const auto v = variants.find(variantName);
    if (v == variants.end() || !v->is_object()) {
        *error = "no variant \"" + variantName + "\"";
        return std::nullopt;
    }
    Variant& out = plan.variant;
    // Each current value is its own fallback, so an empty variant object is valid and keeps all
    // the struct's defaults.
    out.roadWidth = Number(*v, "roadWidth", out.roadWidth);
    out.streetWidth = Number(*v, "streetWidth", out.streetWidth);
    out.maxIncline = Number(*v, "maxIncline", out.maxIncline);
    out.hillScale = Number(*v, "hillScale", out.hillScale);
    out.bendScale = Number(*v, "bendScale", out.bendScale);
    out.terrainAmplitude = Number(*v, "terrainAmplitude", out.terrainAmplitude);
    out.terrainRoughness = Number(*v, "terrainRoughness", out.terrainRoughness);
    out.laneSpacing = Number(*v, "laneSpacing", out.laneSpacing);
    return plan;
}

// A city centred at z = 1000 is entered at 837.5 and left at 1162.5.
glm::vec3 WorldPlan::CityEntry(int city) const { return cities[city].centre - glm::vec3(0, 0, kCityLength / 2); }
glm::vec3 WorldPlan::CityExit(int city) const { return cities[city].centre + glm::vec3(0, 0, kCityLength / 2); }

glm::vec3 WorldPlan::RiverCrossing(int stretch) const {
    return (CityExit(stretch) + CityEntry(stretch + 1)) * 0.5f;
}

std::vector<WorldPlan::Road> WorldPlan::HighwayPieces(int stretch) const {
    const Stretch& s = stretches[stretch];
    const glm::vec3 exit = CityExit(stretch);
    const glm::vec3 entry = CityEntry(stretch + 1);
    const std::string name = "Highway_" + std::to_string(stretch + 1);
    const float width = variant.roadWidth;
    // A river stretch ignores bend and hill. Its two pieces stop at the banks, 150 apart, on the
    // same points where Bridge starts and ends, and the approach points share the crossing's x so
    // the road meets the bridge straight.
    if (s.river) {
        const glm::vec3 c = RiverCrossing(stretch);
        const glm::vec3 bankA = c - glm::vec3(0, 0, kRiverStripLength / 2);
        const glm::vec3 bankB = c + glm::vec3(0, 0, kRiverStripLength / 2);
        return {
            {name + "a", {exit, exit + glm::vec3(0, 0, kStraightOut), bankA - glm::vec3(0, 0, kBridgeApproach), bankA}, width, true},
            {name + "b", {bankB, bankB + glm::vec3(0, 0, kBridgeApproach), entry - glm::vec3(0, 0, kStraightOut), entry}, width, true},
        };
    }
    const glm::vec3 from = exit + glm::vec3(0, 0, kStraightOut);
    const glm::vec3 to = entry - glm::vec3(0, 0, kStraightOut);
    Road road{name, {exit, from}, width, true};
    // One swing and one hill (or dip), each easing in and out so the road leaves and
    // meets the cities straight and level. The hill stays within what the grade limit
    // lets the road climb and come down again before the next city.
    const float length = glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z));
    // The easing curve below is steepest at pi * hill / length, so the limit solves that for hill,
    // using 85% of the allowed grade. At 5 degrees and a length of 1000 the slope is about 0.074
    // and the hill at most about 23.7.
    const float steepest = std::tan(variant.maxIncline * kPi / 180.0f) * 0.85f;
    const float hillLimit = steepest * length / kPi;
    // Clamping on both sides limits dips as well as hills; the bend has no such limit.
    const float hill = std::clamp(s.hill * variant.hillScale, -hillLimit, hillLimit);
    for (const float f : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f}) {
        // Ease is 0 at both ends and 1 in the middle. The five samples give about 0.21, 0.65, 1,
        // 0.65 and 0.21, so a hill of 20 rises through 4.1 and 13.1 to its top and falls the same
        // way.
        const float ease = 0.5f - 0.5f * std::cos(2.0f * kPi * f);
        glm::vec3 p = from + (to - from) * f;
        p.x += s.bend * variant.bendScale * ease;
        p.y += hill * ease;
        road.points.push_back(p);
    }
    road.points.push_back(to);
    road.points.push_back(entry);
    return {road};
}

// Gives nullopt for a stretch without a river, where HighwayPieces already returns one unbroken
// road.
std::optional<WorldPlan::Road> WorldPlan::Bridge(int stretch) const {
    if (!stretches[stretch].river) return std::nullopt;
    const glm::vec3 c = RiverCrossing(stretch);
    return Road{"Bridge_" + std::to_string(stretch + 1),
                {c - glm::vec3(0, 0, kRiverStripLength / 2), c + glm::vec3(0, 0, kRiverStripLength / 2)},
                variant.roadWidth,
                false};
}

// Streets are split at the junctions so that pieces meet end to end: the main street is 92.5 + 140
// + 92.5 = 325 long, and the back streets join the outer ends of the cross streets. Names count
// cities from 0, while highway and bridge names count from 1.
std::vector<WorldPlan::Road> WorldPlan::CityStreets(int city) const {
    const glm::vec3 c = cities[city].centre;
    const std::string prefix = "City" + std::to_string(city) + "_";
    const float main = variant.roadWidth;
    const float street = variant.streetWidth;
    const glm::vec3 j1 = c - glm::vec3(0, 0, kCrossStreetOffset);
    const glm::vec3 j2 = c + glm::vec3(0, 0, kCrossStreetOffset);
    const glm::vec3 side(kBlockDepth, 0, 0);
    return {
        {prefix + "MainSouth", {CityEntry(city), j1}, main, false},
        {prefix + "MainCentre", {j1, j2}, main, false},
        {prefix + "MainNorth", {j2, CityExit(city)}, main, false},
        {prefix + "CrossSouthLeft", {j1, j1 - side}, street, false},
        {prefix + "CrossSouthRight", {j1, j1 + side}, street, false},
        {prefix + "CrossNorthLeft", {j2, j2 - side}, street, false},
        {prefix + "CrossNorthRight", {j2, j2 + side}, street, false},
        {prefix + "BackLeft", {j1 - side, j2 - side}, street, false},
        {prefix + "BackRight", {j1 + side, j2 + side}, street, false},
    };
}

// The last name gets a newline too, and an empty city list would give an empty text.
std::string WorldPlan::CityListText() const {
    std::string text;
    for (const City& city : cities) text += city.name + "\n";
    return text;
}

}  // namespace ic::author

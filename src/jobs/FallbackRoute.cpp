/*
 * Checks the route saved in Prefs against the city list and writes a configured trip over it when
 * the indexes or the path do not fit. Both public entries go through ReplacedIfSaved, which judges
 * and replaces an existing route; they differ only when none is saved, where SaveUnlessDrivable
 * writes this trip and ReplaceIfUndrivable does nothing.
 */
#include "jobs/FallbackRoute.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "jobs/RouteManager.h"
#include "jobs/RoutePath.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

namespace ic {

namespace {

std::vector<std::string> CityNames(const std::string& resource) {
    // An unnamed or unreadable resource gives an empty list, which ReplacedIfSaved takes as no
    // basis for a verdict.
    const std::optional<std::string> text = resource.empty() ? std::nullopt : Resources::LoadText(resource);
    return text ? RouteManager::ParseCityList(*text) : std::vector<std::string>();
}

// Why the saved route cannot be driven on a list of `cityCount` cities; empty when it can.
std::string Flaw(int cityCount) {
    const std::string cities = std::to_string(cityCount) + "-city list";
    for (const char* key : {"Route_StartIndex", "Route_FinishIndex"}) {
        const int index = Prefs::GetInt(key, 0);
        // Valid indexes run from 0 to cityCount - 1: on a 5-city list 4 passes and 5 is refused.
        if (index < 0 || index >= cityCount) return "city " + std::to_string(index) + " is not on the " + cities;
    }
    const size_t names = RoutePath::NameCount(Prefs::GetString("Route_Path", ""));
    // An equal count passes, since a trip from the first city to the last names the whole list.
    if (names > static_cast<size_t>(cityCount)) {
        return "its path names " + std::to_string(names) + " cities, more than the " + cities + " holds";
    }
    return {};
}

}  // namespace

void FallbackRoute::Fields(FieldVisitor& f) {
    f("cityTextFile", cityTextFile);
    f("startIndex", startIndex);
    f("finishIndex", finishIndex);
    f("incomePerCity", incomePerCity);
}

void FallbackRoute::SaveUnlessDrivable() const {
    const std::vector<std::string> cities = CityNames(cityTextFile);
    if (!ReplacedIfSaved(cities)) Save(cities);
}

void FallbackRoute::ReplaceIfUndrivable() const { ReplacedIfSaved(CityNames(cityTextFile)); }

bool FallbackRoute::ReplacedIfSaved(const std::vector<std::string>& cities) const {
    if (!Prefs::HasKey("Route_StartIndex") || !Prefs::HasKey("Route_FinishIndex")) return false;
    // True means that a route was saved, not that it was replaced, so SaveUnlessDrivable writes
    // nothing here.
    if (cities.empty()) return true;
    const std::string flaw = Flaw(static_cast<int>(cities.size()));
    if (flaw.empty()) return true;
    Log::Warning("[FallbackRoute] Saved route refused (" + flaw + "); driving " + std::to_string(startIndex) + " \u2192 " +
                 std::to_string(finishIndex) + " instead.");
    Save(cities);
    return true;
}

void FallbackRoute::Save(const std::vector<std::string>& cities) const {
    // An index off the list yields an empty name, so a route can be written even without a city
    // list.
    auto nameOf = [&](int index) {
        return index >= 0 && index < static_cast<int>(cities.size()) ? cities[static_cast<size_t>(index)] : std::string();
    };
    std::string path;
    const int step = startIndex <= finishIndex ? 1 : -1;
    // The exit test comes after the append, so the finish is included and equal indexes give a
    // single name. From 3 to 1 the step is -1 and the path holds the names of 3, 2 and 1.
    for (int i = startIndex;; i += step) {
        if (i != startIndex) path += "|";
        path += nameOf(i);
        if (i == finishIndex) break;
    }
    Prefs::SetString("Route_StartCity", nameOf(startIndex));
    Prefs::SetString("Route_FinishCity", nameOf(finishIndex));
    Prefs::SetString("Route_Path", path);
    Prefs::SetInt("Route_StartIndex", startIndex);
    Prefs::SetInt("Route_FinishIndex", finishIndex);
    // Paid per leg, in either direction: from 4 to 1 at 500 is 3 legs, so 1500.
    Prefs::SetInt("Route_PotentialIncome", incomePerCity * std::abs(finishIndex - startIndex));
}

}  // namespace ic

/*
 * Writes a default trip into the saved preferences from a city list and two indices, unless a
 * route is already there. The names, the path and the income all come from the same index pair, so
 * they describe one trip.
 */
#include "jobs/FallbackRoute.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "jobs/RouteManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

namespace ic {

namespace {

std::vector<std::string> CityNames(const std::string& resource) {
    const std::optional<std::string> text = resource.empty() ? std::nullopt : Resources::LoadText(resource);
    return text ? RouteManager::ParseCityList(*text) : std::vector<std::string>();
}

}  // namespace

void FallbackRoute::Fields(FieldVisitor& f) {
    f("cityTextFile", cityTextFile);
    f("startIndex", startIndex);
    f("finishIndex", finishIndex);
    f("incomePerCity", incomePerCity);
}

void FallbackRoute::SaveIfNone() const {
    // Both indices must exist to count as a saved route; with just one, all the keys are written
    // again.
    if (Prefs::HasKey("Route_StartIndex") && Prefs::HasKey("Route_FinishIndex")) return;
    const std::vector<std::string> cities = CityNames(cityTextFile);
    auto nameOf = [&](int index) {
        // An index outside the list gives an empty name, which still keeps its place in the path.
        return index >= 0 && index < static_cast<int>(cities.size()) ? cities[static_cast<size_t>(index)] : std::string();
    };
    std::string path;
    // Walks from start to finish in either direction, both ends included: 3 to 1 gives the names
    // of 3, 2 and 1 joined by "|". Equal indices give a single name.
    const int step = startIndex <= finishIndex ? 1 : -1;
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
    // Income counts the steps between cities, not the cities: 3 to 1 at 500 each gives 1000.
    Prefs::SetInt("Route_PotentialIncome", incomePerCity * std::abs(finishIndex - startIndex));
}

}  // namespace ic

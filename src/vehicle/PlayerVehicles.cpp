/*
 * Reads, checks, writes and searches the vehicle list. Reading and writing share the Fields
 * methods, so both use the same keys. Parse insists that each id equals its position, which lets
 * ById use the id as an index.
 */
#include "vehicle/PlayerVehicles.h"

#include <stdexcept>

#include "platform/core/ConfigAsset.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/FieldWriter.h"

namespace ic {

void PlayerVehicles::Entry::Fields(FieldVisitor& f) {
    f("id", id);
    f("displayName", displayName);
    f("templatePath", templatePath);
}

void PlayerVehicles::Fields(FieldVisitor& f) { f("vehicles", vehicles); }

std::optional<PlayerVehicles> PlayerVehicles::Parse(const std::string& json, std::string* error) {
    return ParseConfigFields<PlayerVehicles>(json, kResource, error, [](const PlayerVehicles& list) {
        for (size_t i = 0; i < list.vehicles.size(); ++i) {
            const Entry& entry = list.vehicles[i];
            // The id keys every saved value of the vehicle: a gap or a swap would hand one car another's look.
            if (entry.id != static_cast<int>(i)) {
                // Ids 0 and 2 fail at the second entry with "vehicle 1 has id 2".
                throw std::invalid_argument("vehicle " + std::to_string(i) + " has id " + std::to_string(entry.id));
            }
            if (entry.templatePath.empty()) {
                throw std::invalid_argument("vehicle " + std::to_string(i) + " has no template");
            }
        }
    });
}

const PlayerVehicles& PlayerVehicles::Get() {
    static ConfigAsset<PlayerVehicles> asset(kResource);
    return asset.Get();
}

std::string PlayerVehicles::ToJson() const {
    // Fields is not const, since a visitor may also fill the members, so a copy is visited.
    PlayerVehicles copy = *this;
    FieldWriter writer([](Object*, const RefTarget&) { return nlohmann::json(); });
    copy.Fields(writer);
    return writer.Take().dump(2) + "\n";
}

const PlayerVehicles::Entry* PlayerVehicles::ById(int id) const {
    // With three vehicles both -1 and 3 give null. The pointer returned otherwise points into the
    // vector and lasts only until that changes.
    if (id < 0 || static_cast<size_t>(id) >= vehicles.size()) return nullptr;
    return &vehicles[static_cast<size_t>(id)];
}

std::vector<std::string> PlayerVehicles::TemplatePaths() const {
    std::vector<std::string> paths;
    for (const Entry& entry : vehicles) paths.push_back(entry.templatePath);
    return paths;
}

}  // namespace ic

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ic {

class FieldVisitor;

// The one list of vehicles a player can drive, in "VehicleID" order: the
// gameplay controller spawns from it, the menu shows it and the configuration
// reports it. The authoring program writes it beside the templates it builds.
class PlayerVehicles {
public:
    struct Entry {
        int id = 0;
        std::string displayName;
        std::string templatePath;
        void Fields(FieldVisitor& f);
    };

    static constexpr const char* kResource = "PlayerVehicles";

    std::vector<Entry> vehicles;

    // The asset of the current resource store; empty (and an error) when it is missing or malformed.
    static const PlayerVehicles& Get();
    void Fields(FieldVisitor& f);
    // None, with the reason, when malformed or when the ids are not 0, 1, 2 ... in order.
    static std::optional<PlayerVehicles> Parse(const std::string& json, std::string* error = nullptr);
    std::string ToJson() const;

    const Entry* ById(int id) const;
    std::vector<std::string> TemplatePaths() const;
};

}  // namespace ic

/*
 * Translates between layer numbers and names through one fixed table, and builds masks from names.
 */
#include "platform/core/Layers.h"

#include <array>

namespace ic {
namespace {

// The position is the layer number, so the order must match the constants in Layers.h; "Player"
// sits at 8.
constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Player", "VehicleBody", "Traffic", "WheelCollider", "GPS", "Road", "Terrain", "VehicleLamp",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match the first unnamed slot, 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return kNames[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, for which Of has no bit. "Default" and "Player" give 1 | 256 =
    // 257.
    for (std::string_view name : names) mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

}  // namespace ic

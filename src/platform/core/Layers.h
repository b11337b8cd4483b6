#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ic {

// The 32 named layers. The first few are the engine's own, the rest the game's.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Player = 8;
    static constexpr int VehicleBody = 9;
    static constexpr int Traffic = 10;
    static constexpr int WheelCollider = 11;
    static constexpr int GPS = 12;
    static constexpr int Road = 13;
    static constexpr int Terrain = 14;
    // Lamp lenses: no colliders, so only cameras' culling masks look at it.
    static constexpr int VehicleLamp = 15;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
};

struct LayerMask {
    uint32_t value = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0}; }
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u};
    }
    // Unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Of(layer).value & value) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace ic

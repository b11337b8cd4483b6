#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ic {

// A body-mod variant's object name, "Bumper_2": the group key and the index
// after the last underscore. The mods and the shop both read names through
// this, so nothing the vehicle would not show can be offered for sale.
struct VariantName {
    std::string key;
    int index = 0;

    // None unless the last underscore is neither the first nor the last
    // character and only decimal digits follow it, fitting an int.
    static std::optional<VariantName> Parse(std::string_view name);
};

}  // namespace ic

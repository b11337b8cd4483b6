#pragma once

#include <string>
#include <vector>

namespace ic {

class FieldVisitor;

// The trip driven when the saved route keys cannot be: without them the
// driving scene would run with no job and no payout, and with a city index
// past the list it would start somewhere that is not the departure.
struct FallbackRoute {
    std::string cityTextFile;  // the city list resource, one name per line
    int startIndex = 0;
    int finishIndex = 1;
    int incomePerCity = 500;

    void Fields(FieldVisitor& f);
    // The play modes: writes the route keys as the route screen would, unless
    // a route that can be driven on the city list is saved.
    void SaveUnlessDrivable() const;
    // The driving scene: a saved route that cannot be driven (a city index past
    // the list, or a path naming more cities than it holds) gives way to this
    // one, with a warning. No saved route stays none.
    void ReplaceIfUndrivable() const;

private:
    // Replaces a saved route when it cannot be driven; false when none is saved.
    // Without a readable city list a saved route is left alone.
    bool ReplacedIfSaved(const std::vector<std::string>& cities) const;
    void Save(const std::vector<std::string>& cities) const;
};

}  // namespace ic

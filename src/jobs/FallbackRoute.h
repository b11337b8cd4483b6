#pragma once

#include <string>

namespace ic {

class FieldVisitor;

// The trip a play mode starts when the route screen never saved one: without
// the route keys the driving scene would run with no job and no payout.
struct FallbackRoute {
    std::string cityTextFile;  // the city list resource, one name per line
    int startIndex = 0;
    int finishIndex = 1;
    int incomePerCity = 500;

    void Fields(FieldVisitor& f);
    // Writes the route keys as the route screen would, unless a route is saved.
    void SaveIfNone() const;
};

}  // namespace ic

#pragma once

#include <vector>

namespace ic {

// The night factor as a function of the hour: 1 through the night, 0 through
// the day, with smooth cubic turns at dawn and dusk. Each inner key's tangent
// is the mean of the slopes beside it, each end key's the slope of its one
// segment, so the raw curve overshoots: above 1 before 5:00 and after 18:00,
// below 0 in the day (-1.375 at 11:30). It crosses 0.5 at 5:30 and 17:30.
class DayNightCurve {
public:
    struct Key {
        float time;
        float value;
        float tangent = 0.0f;
    };

    // The six keys (0, 1), (5, 1), (6, 0), (17, 0), (18, 1), (24, 1), smoothed.
    static DayNightCurve Build();

    // Hermite between the keys; held flat beyond the first and last.
    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace ic

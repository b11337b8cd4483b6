/*
 * Reads torque from a list of points by linear interpolation, and builds such a list from a few
 * engine figures.
 */
#include "platform/vehicle/TorqueCurve.h"

#include <algorithm>

namespace ic {

float EvaluateTorqueCurve(const std::vector<glm::vec2>& points, float rpm) {
    if (points.empty()) return 0;
    if (rpm <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 a = points[i - 1], b = points[i];
        // The points must rise in rpm: the first one not below the asked rpm then closes the right
        // segment.
        if (rpm > b.x) continue;
        if (b.x <= a.x) return b.y;
        // Between (1000, 100) and (3000, 200), 2000 rpm gives 150.
        return a.y + (b.y - a.y) * (rpm - a.x) / (b.x - a.x);
    }
    return points.back().y;
}

std::vector<glm::vec2> MakeTorqueCurve(float idleRpm, float peakTorqueRpm, float redLineRpm, float peakTorque) {
    const float idle = std::max(idleRpm, 0.0f);
    // Each mark is kept at least 1 rpm above the last so the points rise strictly: idle 900 with a
    // peak of 500 gives 901.
    const float peak = std::max(peakTorqueRpm, idle + 1);
    const float red = std::max(redLineRpm, peak + 1);
    return {{idle, 0.6f * peakTorque},
            {idle + (peak - idle) * 0.5f, 0.88f * peakTorque},
            {peak, peakTorque},
            {peak + (red - peak) * 0.6f, 0.93f * peakTorque},
            {red, 0.8f * peakTorque}};
}

}  // namespace ic

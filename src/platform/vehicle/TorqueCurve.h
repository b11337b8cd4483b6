#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace ic {

// Engine torque over revolutions, from (rpm, newton-metres) points in rising rpm
// order: straight lines between them, level beyond the ends, none without points.
float EvaluateTorqueCurve(const std::vector<glm::vec2>& points, float rpm);

// A typical petrol engine's shape through its idle, peak-torque and red-line
// revolutions, scaled to the peak torque.
std::vector<glm::vec2> MakeTorqueCurve(float idleRpm, float peakTorqueRpm, float redLineRpm, float peakTorque);

}  // namespace ic

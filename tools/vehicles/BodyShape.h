#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace ic::author {

class MeshBuilder;

// A body drawn as a loft along the car: at each station from the nose (+Z) to
// the tail a cross-section runs from the sill up the side to the waist, in
// over the glasshouse and across the roof. Lines are (z, y) pairs from front
// to back, in metres from the middle of the wheelbase and the ground.
struct BodyShape {
    float length = 4.4f;
    float middle = 0;  // z of the body's middle: overhangs need not match
    float width = 1.8f;
    float sill = 0.3f;                // bottom of the sides
    std::vector<glm::vec2> roofLine;  // the top of the silhouette
    std::vector<glm::vec2> waistLine; // where the glass begins (bonnet and boot tops)
    float roofShare = 0.82f;          // roof width against the waist's
    // Stretches of the top that are glass, front and back of each (front first).
    std::vector<glm::vec2> topGlass;
    // Side windows, front and back of each; the gaps between are the pillars.
    std::vector<glm::vec2> sideGlass;
    bool frontFaceGlass = false;  // a flat front with its screen on it (bus)
    bool rearFaceGlass = false;
    float endRounding = 0.35f;    // length over which the plan narrows at each end
    float glassTop = 0.9f;        // the side glass's top, as a share from the waist up to the roof
    float bed = 0;                // an open load bed this long at the tail, its floor the roof line there
    float bedRail = 0;            // the top of the bed's walls
    std::vector<glm::vec2> wheels;  // (z, radius) of each axle's arch
    float archClearance = 0.06f;

    float RoofAt(float z) const;
    float WaistAt(float z) const;
    float BottomAt(float z) const;  // the sill, raised over the wheels
    float HalfWidthAt(float z) const;
    float front() const { return middle + length / 2; }
    float rear() const { return middle - length / 2; }
};

// The painted shell into `body` and the windows into `glass`.
void BuildBody(const BodyShape& shape, MeshBuilder& body, MeshBuilder& glass);

}  // namespace ic::author

/*
 * Lofts a vehicle body from its side profile into two meshes, one for paint and one for glass.
 * Stations picks the z positions from front to rear, SectionAt turns each into a ring of points,
 * and BuildBody joins neighbouring rings with strips. The underside, the two end caps and the
 * walls of an open bed are added after that. The front has the largest z, and the rings must stay
 * in that order, because the caps take the first as the front and the last as the rear.
 */
#include "tools/vehicles/BodyShape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "tools/vehicles/MeshBuilder.h"

namespace ic::author {
namespace {

// Height of a (z, y) line at z; the line runs from the front (largest z) back.
float Along(const std::vector<glm::vec2>& line, float z) {
    // Points must be sorted by falling z. Beyond either end the height of the end point holds, and
    // an empty line gives 0.
    if (line.empty()) return 0;
    if (z >= line.front().x) return line.front().y;
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], b = line[i];
        // For points (2, 1.0) and (0, 1.4), z = 0.5 is a quarter of the way forward from the rear
        // point, giving 1.3. Where two points share a z the line steps, and at that z the first
        // listed wins.
        if (z >= b.x) return a.x == b.x ? b.y : glm::mix(b.y, a.y, (z - b.x) / (a.x - b.x));
    }
    return line.back().y;
}

// Each span is (front z, rear z) with both ends included; a span written the other way round
// matches nothing.
bool Inside(const std::vector<glm::vec2>& spans, float z) {
    return std::any_of(spans.begin(), spans.end(), [z](const glm::vec2& s) { return z <= s.x && z >= s.y; });
}

constexpr int kHalf = 7;  // cross-section points from the sill to the roof's middle
// Both halves share the roof's middle point, so 7 points a side make 13.
constexpr int kRing = 2 * kHalf - 1;

// The sections' panels: sill to flank, flank to waist, shoulder, glasshouse, roof edge, roof.
enum Panel { kLowerSide, kUpperSide, kShoulder, kGlasshouse, kRoofEdge, kRoof };

using Section = std::array<glm::vec3, kRing>;

Section SectionAt(const BodyShape& s, float z) {
    const float hw = s.HalfWidthAt(z);
    const float bottom = s.BottomAt(z);
    // The 0.1 keeps the flank point, 0.05 under the waist, above the bottom edge even over a wheel
    // arch.
    const float waist = std::max(s.WaistAt(z), bottom + 0.1f);
    const float roof = std::max(s.RoofAt(z), waist);
    // How much of a cabin stands here: 0 where the roof line is at the waist, as on a bonnet, and
    // 1 from 0.3 above it. With waist 1.0 and roof 1.15 it is 0.5, so the roof's width is halfway
    // between 0.93 and roofShare.
    const float house = std::clamp((roof - waist) / 0.3f, 0.0f, 1.0f);
    const float roofHalf = hw * glm::mix(0.93f, s.roofShare, house);
    const glm::vec2 half[kHalf] = {
        {hw * 0.93f, bottom},
        {hw, std::max(bottom, glm::mix(s.sill, waist, 0.4f))},
        {hw, waist - 0.05f},
        {hw * 0.97f, waist},
        {glm::mix(hw * 0.97f, roofHalf, 0.92f), waist + (roof - waist) * s.glassTop},
        {roofHalf * 0.86f, roof},
        {0.0f, roof + 0.025f * house},
    };
    Section ring;
    // Runs from the sill at negative x over the roof to the opposite sill. The middle point is
    // written twice with the same position.
    for (int i = 0; i < kHalf; ++i) {
        ring[i] = {-half[i].x, half[i].y, z};
        ring[kRing - 1 - i] = {half[i].x, half[i].y, z};
    }
    return ring;
}

bool IsGlass(const BodyShape& s, int panel, float z) {
    if (panel == kGlasshouse) return Inside(s.sideGlass, z);
    if (panel == kRoof) return Inside(s.topGlass, z);
    return false;
}

// Every place a panel starts or stops, plus enough in between for the curves.
std::vector<float> Stations(const BodyShape& s) {
    std::vector<float> z;
    const int even = 40;
    for (int i = 0; i <= even; ++i) z.push_back(s.front() - s.length * static_cast<float>(i) / even);
    // Glass edges get their own stations so that panes end where the spans do, not at the nearest
    // even step.
    for (const auto* spans : {&s.topGlass, &s.sideGlass}) {
        for (const glm::vec2& span : *spans) z.insert(z.end(), {span.x, span.y});
    }
    for (const auto* line : {&s.roofLine, &s.waistLine}) {
        for (const glm::vec2& p : *line) z.push_back(p.x);
    }
    for (const glm::vec2& wheel : s.wheels) {
        const float r = wheel.y + s.archClearance;
        // Sine spacing crowds stations towards the ends of the arch, where it is steepest: the
        // outermost gap is about 0.05 r, the one beside the axle about 0.31 r.
        for (int i = -5; i <= 5; ++i) z.push_back(wheel.x + r * std::sin(static_cast<float>(i) / 5 * 1.5708f));
    }
    // Arch points past the bumpers land on the ends and are then dropped as duplicates. Sorting
    // must come before unique, which compares neighbours only.
    for (float& v : z) v = std::clamp(v, s.rear(), s.front());
    std::sort(z.begin(), z.end(), std::greater<>());
    z.erase(std::unique(z.begin(), z.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }), z.end());
    return z;
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kUnder{0.15f, 0.15f, 0.16f, 1};

// One end of the loft, filled row by row; glass rows keep a pillar each side.
void Cap(const Section& ring, bool glassFace, float outward, MeshBuilder& body, MeshBuilder& glass) {
    // A point one unit into the body from this end, which is why outward is 1 at the front and -1
    // at the rear.
    const glm::vec3 inside(0, (ring[0].y + ring[kHalf - 1].y) / 2, ring[0].z - outward);
    constexpr float kPillar = 0.07f;
    for (int k = 0; k + 1 < kHalf; ++k) {
        const glm::vec3 l0 = ring[k], l1 = ring[k + 1];
        // In the top row both sides reach the shared middle point, so that panel narrows to a
        // triangle.
        const glm::vec3 r0 = ring[kRing - 1 - k], r1 = ring[kRing - 2 - k];
        if (!(glassFace && (k == kShoulder || k == kGlasshouse))) {
            body.Panel(l0, l1, r1, r0, kWhite, inside);
            continue;
        }
        // The pillar as a share of the row's lower width: 0.07 / 1.4 = 0.05. The 0.2 minimum caps
        // the share at 0.35, so the pillars never reach the centre bar.
        const float f = kPillar / std::max(r0.x - l0.x, 0.2f);
        auto at = [f](const glm::vec3& a, const glm::vec3& b, bool far) { return glm::mix(a, b, far ? 1 - f : f); };
        body.Panel(l0, l1, at(l1, r1, false), at(l0, r0, false), kWhite, inside);
        body.Panel(at(l0, r0, true), at(l1, r1, true), r1, r0, kWhite, inside);
        // Two panes, as the back doors of a van or the halves of a bus's screen.
        const auto mid = [](const glm::vec3& a, const glm::vec3& b, float d) { return glm::mix(a, b, 0.5f + d); };
        constexpr float kMullion = 0.012f;
        glass.Panel(at(l0, r0, false), at(l1, r1, false), mid(l1, r1, -kMullion), mid(l0, r0, -kMullion), kWhite, inside);
        glass.Panel(mid(l0, r0, kMullion), mid(l1, r1, kMullion), at(l1, r1, true), at(l0, r0, true), kWhite, inside);
        body.Panel(mid(l0, r0, -kMullion), mid(l1, r1, -kMullion), mid(l1, r1, kMullion), mid(l0, r0, kMullion), kWhite,
                   inside);
    }
}

// The sides and the tailgate of an open bed, standing on its floor.
void BedWalls(const BodyShape& s, MeshBuilder& body) {
    constexpr float kWall = 0.07f;
    // The floor is the roof line's height at the middle of the bed, so one height serves its whole
    // length. bedRail is measured from the same zero as the roof line, not from the floor.
    const float floor = s.RoofAt(s.rear() + s.bed / 2);
    const float high = s.bedRail - floor;
    const float hw = s.HalfWidthAt(s.rear() + s.bed / 2);
    for (float side : {-1.0f, 1.0f}) {
        body.Box({side * (hw - kWall / 2), floor + high / 2, s.rear() + s.bed / 2}, {kWall, high, s.bed}, kWhite);
    }
    // Narrower by both side walls so it fits between them: with hw 0.9 it is 1.66 wide.
    body.Box({0, floor + high / 2, s.rear() + kWall / 2}, {hw * 2 - 2 * kWall, high, kWall}, kWhite);
}

}  // namespace

float BodyShape::RoofAt(float z) const { return Along(roofLine, z); }
float BodyShape::WaistAt(float z) const { return Along(waistLine, z); }

float BodyShape::BottomAt(float z) const {
    float bottom = sill;
    for (const glm::vec2& wheel : wheels) {
        const float r = wheel.y + archClearance;
        const float dz = z - wheel.x;
        // The wheel's y is both its radius and its centre's height. With radius 0.33 and clearance
        // 0.05 the arch peaks at 0.33 + 0.38 = 0.71 over the axle.
        if (std::abs(dz) < r) bottom = std::max(bottom, wheel.y + std::sqrt(r * r - dz * dz));
    }
    return bottom;
}

float BodyShape::HalfWidthAt(float z) const {
    const float into = std::min(front() - z, z - rear());
    // 0 along the middle, rising to 1 at either end, where the body is 7% narrower. The 0.01
    // minimum avoids dividing by zero when there is no rounding.
    const float t = std::clamp(1.0f - into / std::max(endRounding, 0.01f), 0.0f, 1.0f);
    return width / 2 * (1.0f - 0.07f * t * t);
}

void BuildBody(const BodyShape& s, MeshBuilder& body, MeshBuilder& glass) {
    const std::vector<float> stations = Stations(s);
    std::vector<Section> rings;
    for (float z : stations) rings.push_back(SectionAt(s, z));
    // Each panel is a strip along the car: its vertices are shared along the
    // strip (smooth) but not with the next panel (a crease), nor where the
    // strip passes from paint to glass.
    for (int k = 0; k + 1 < kRing; ++k) {
        // Folds the far side back onto the same panels: strip 6 is the roof again and strip 11 the
        // lower side.
        const int panel = k < kHalf - 1 ? k : kRing - 2 - k;
        MeshBuilder* last = nullptr;
        uint32_t a = 0, b = 0;
        for (size_t i = 0; i + 1 < rings.size(); ++i) {
            // Tested between stations because a station on a span's edge would count as glass for
            // both neighbours.
            const float mid = (stations[i] + stations[i + 1]) / 2;
            MeshBuilder* into = IsGlass(s, panel, mid) ? &glass : &body;
            if (into != last) {
                // Vertex indices belong to one mesh, so a change of mesh needs its own starting
                // pair.
                a = into->Vertex(rings[i][k], kWhite);
                b = into->Vertex(rings[i][k + 1], kWhite);
                last = into;
            }
            const uint32_t c = into->Vertex(rings[i + 1][k], kWhite);
            const uint32_t d = into->Vertex(rings[i + 1][k + 1], kWhite);
            const glm::vec3 inside(0, (rings[i][0].y + rings[i][kHalf - 1].y) / 2, mid);
            into->Quad(a, c, d, b, inside);
            a = c;
            b = d;
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const glm::vec3 inside(0, rings[i][kHalf - 1].y, (stations[i] + stations[i + 1]) / 2);
        // Joins the two sills of neighbouring rings. Their height follows BottomAt, so this strip
        // also lines the wheel arches.
        body.Panel(rings[i][0], rings[i + 1][0], rings[i + 1][kRing - 1], rings[i][kRing - 1], kUnder, inside);
    }
    Cap(rings.front(), s.frontFaceGlass, 1, body, glass);
    Cap(rings.back(), s.rearFaceGlass, -1, body, glass);
    if (s.bed > 0) BedWalls(s, body);
}

}  // namespace ic::author
